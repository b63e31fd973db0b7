/*
 * Resolves a scene link to a build index, and that index to a bare scene name, through the current
 * engine's registry. Without an engine no name can be found.
 */
#include "shell/scenes/SceneReference.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

namespace Velmora {

std::string SceneReference::StemOf(const std::string& path)
{
    auto slash = path.find_last_of("/\\");
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = file.find_last_of('.');
    // "Scenes/Main.Menu.scene" gives "Main.Menu": only the last extension goes. A leading dot is
    // part of the name, so ".scene" stays whole.
    return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

int SceneReference::BuildIndex() const
{
    if (scene.empty() || !engine::Engine::HasCurrent()) return buildIndex;
    const int named = engine::Engine::Current().GetRegistry().SceneBuildIndex(scene);
    // A name that is not registered falls back to the stored index.
    return named >= 0 ? named : buildIndex;
}

std::string SceneReference::Name() const
{
    const int index = BuildIndex();
    if (index < 0 || !engine::Engine::HasCurrent()) return {};
    const std::string* path = engine::Engine::Current().GetRegistry().SceneNameAt(index);
    return path ? StemOf(*path) : std::string();
}

} // namespace Velmora
