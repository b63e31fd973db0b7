/*
 * Decides which scene follows the intro, in order: no request gives the login scene, a resolvable
 * request gives its own scene, and an unresolvable one is logged and falls back to login.
 */
#include "shell/startup/IntroSceneExit.h"

#include "shell/scenes/IThemesService.h"
#include "shell/scenes/SceneId.h"
#include "shell/startup/StartScene.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"

namespace Velmora::Startup {

void IntroSceneExit::Inject(engine::di::Container& container) { _themesService = container.TryResolve<IThemesService>(); }

// Nothing here waits: each path returns a finished task, and the task form only serves callers
// that co_await it.
engine::Task<std::string> IntroSceneExit::GetSceneToLoad()
{
    const std::string& requested = StartScene::Requested();
    if (requested.empty()) return engine::FromResult(_sceneLogin.Name());
    std::string scene = StartScene::Resolve(requested, _themesService.get());
    // Without a theme the login scene is still this exit's own.
    if (scene.empty() && requested == ToString(SceneId::Login)) scene = _sceneLogin.Name();
    if (scene.empty()) {
        engine::Log::Error("Start scene: no scene is known for \"" + requested + "\"; the login scene opens");
        return engine::FromResult(_sceneLogin.Name());
    }
    engine::Log::Info("Start scene: " + requested);
    return engine::FromResult(scene);
}

} // namespace Velmora::Startup
