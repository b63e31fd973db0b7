#include "shell/scenes/SceneReference.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

namespace Velmora {

std::string SceneReference::StemOf(const std::string& path)
{
    auto slash = path.find_last_of("/\\");
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = file.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

std::string SceneReference::Name() const
{
    if (buildIndex < 0 || !engine::Engine::HasCurrent()) return {};
    const std::string* path = engine::Engine::Current().GetRegistry().SceneNameAt(buildIndex);
    return path ? StemOf(*path) : std::string();
}

} // namespace Velmora
