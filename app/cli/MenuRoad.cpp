#include "app/cli/MenuRoad.h"

#include "shell/accounts/ILocalStorageService.h"
#include "shell/games/IGamesService.h"
#include "shell/login/AutoLoginState.h"
#include "shell/login/ILoginService.h"
#include "shell/scenes/IThemesService.h"
#include "shell/scenes/ISceneLoader.h"
#include "shell/scenes/SceneId.h"
#include "shell/services/IInternetManager.h"
#include "shell/startup/StartScene.h"

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/ProjectContext.h"

#include <exception>
#include <functional>

namespace Velmora::Cli {

MenuRoad::MenuRoad(std::string gameId) : _gameId(std::move(gameId)) {}

MenuRoad::~MenuRoad() { *_alive = false; }

void MenuRoad::Start()
{
    Startup::StartScene::Request(ToString(SceneId::Menu));
    Run(_alive).Forget();
}

engine::Task<> MenuRoad::Run(std::shared_ptr<bool> alive)
{
    // The app's services exist once the intro's scene context has built the container; the
    // menu is there once the intro has left for it.
    auto& project = engine::di::ProjectContext::Get();
    // Named tasks and predicates: temporaries in an awaited expression do not survive it here.
    std::function<bool()> built = [&project] { return project.IsBuilt(); };
    auto waitBuilt = engine::Tasks::WaitUntil(built);
    co_await waitBuilt;
    if (!*alive) co_return;
    auto& container = project.GetContainer();
    // The road skips the login scene's screens but not its automatic sign-in: a device a parent
    // signed in on plays signed in, and its finished games are posted.
    auto login = container.TryResolve<ILoginService>();
    auto storage = container.TryResolve<ILocalStorageService>();
    auto internet = container.TryResolve<IInternetManager>();
    if (login && storage && internet) {
        StateMachine::AutoLoginState autoLogin(login, storage, internet);
        auto signIn = autoLogin.Enter();
        co_await signIn;
        if (!*alive) co_return;
    }
    auto themes = container.TryResolve<IThemesService>();
    auto scenes = container.TryResolve<ISceneLoader>();
    auto games = container.TryResolve<IGamesService>();
    const std::string menu = Startup::StartScene::Resolve(ToString(SceneId::Menu), themes.get());
    _menuScene = menu;
    if (!scenes || !games || menu.empty()) {
        engine::Log::Error("Play: the app has no menu scene, scene loader or games service");
        _state = State::Failed;
        co_return;
    }
    std::function<bool()> menuOpen = [menu] {
        auto* active = engine::SceneManager::GetActiveScene();
        return active && active->Name() == menu;
    };
    auto waitMenu = engine::Tasks::WaitUntil(menuOpen);
    co_await waitMenu;
    if (!*alive) co_return;
    _state = State::Selecting;
    bool selected = false;
    try {
        // Through the scene loader, so that the menu is the scene a game returns to.
        auto openMenu = scenes->LoadWithTransitionAsync(SceneId::Menu);
        co_await openMenu;
        if (!*alive) co_return;
        auto select = games->Select(_gameId);
        selected = co_await select;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Play: ") + e.what());
    }
    if (!*alive) co_return;
    _state = selected ? State::Playing : State::Failed;
    if (!selected) engine::Log::Error("Play: the game " + _gameId + " could not be started");
}

} // namespace Velmora::Cli
