/*
 * Stores the requested start scene's name as a service of the current engine, and later checks it
 * or turns it into the name of a registered scene.
 */
#include "shell/startup/StartScene.h"

#include "shell/scenes/ThemeScene.h"

#include "engine/core/Engine.h"

namespace Velmora::Startup {

namespace {
// Declared in the unnamed namespace, so other files reach the stored name only through StartScene.
struct RequestedStartScene {
    std::string name;
};
} // namespace

void StartScene::Request(std::string name) { engine::Engine::Current().Service<RequestedStartScene>().name = std::move(name); }

const std::string& StartScene::Requested() { return engine::Engine::Current().Service<RequestedStartScene>().name; }

bool StartScene::IsKnown(const std::string& name)
{
    SceneId id;
    return engine::Engine::Current().GetRegistry().HasScene(name) || TryParseSceneId(name, id);
}

std::string StartScene::Resolve(const std::string& name, const IThemesService* themes)
{
    // Tried before the theme, so a registered name wins over an equally spelt scene id and needs
    // no themes service.
    if (engine::Engine::Current().GetRegistry().HasScene(name)) return name;
    SceneId id;
    if (!themes || !TryParseSceneId(name, id)) return {};
    auto scene = ThemeScene(*themes, id);
    return scene ? scene->Name() : std::string();
}

} // namespace Velmora::Startup
