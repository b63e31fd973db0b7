/*
 * Registers the scenes and components the menu needs, loads the catalogue data, then adds an
 * installer to the project context that binds this data together with recording fakes. Install
 * stops at the first data that fails to load, before the installer is added. Most bound objects
 * are also kept here under their concrete types, while the container offers the fakes under their
 * interfaces, so a test can steer or read the very instance the menu resolves.
 */
#pragma once
// The menu scene's scenes and the app services it resolves, as stand-ins a test or a benchmark
// watches, installed into the current engine.
#include "shell/gameitem/tests/ServiceHeaders.h"
#include "shell/gameitem/tests/TileFakes.h"
#include "shell/mainmenu/tests/MenuFakes.h"

#include "shell/catalogue/CategoryesGame.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/catalogue/GamesDatabase.h"
#include "shell/catalogue/MainMenuViewData.h"
#include "shell/catalogue/PackedData.h"
#include "shell/catalogue/RegisterCatalogue.h"
#include "shell/category/CategoryScene.h"
#include "shell/gameitem/UIGameItem.h"
#include "shell/mainmenu/MainMenuScene.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/Screen.h"
#include "engine/media/UiModule.h"

#include <memory>

namespace Velmora::MenuTesting {

using namespace Navigation::MainMenu;
using namespace TileTesting;

struct MenuServices {
    // The menu's scenes and the app's services in the current engine.
    bool Install()
    {
        // A fixed size keeps layout and screen positions the same on whatever machine the test
        // runs.
        engine::Screen::SetResolution(1920, 1080);
        auto& registry = engine::Engine::Current().GetRegistry();
        engine::RegisterUi(registry);
        MainMenuScene::Register(registry);
        CategoryScene::Register(registry);
        registry.RegisterComponent<UIGameItem>("UIGameItem");
        RegisterCatalogue(registry);
        // The builder is empty, so this name can be loaded as a destination that brings no objects
        // of its own.
        registry.RegisterScene("Elsewhere", [](engine::Scene&) {});
        auto list = engine::Resources::Load<engine::TextAsset>("games");
        // On a first call this exit leaves the registry filled, the members that Install creates
        // still null and no installer added, so callers have to check the result before using
        // them.
        if (!list) return false;
        games = std::make_shared<GamesDatabase>();
        games->LoadData(list->Text());
        bars = Catalogue::LoadPackedData<GamesBarDatabase>("GamesBarDatabase");
        setup = Catalogue::LoadPackedData<MainMenuViewData>("MainMenuViewData");
        // Both are checked before bars is dereferenced below. On this path games is already
        // loaded, but the loader and the objects made after it are not.
        if (!bars || !setup) return false;
        bars->Initialize();
        loader = std::make_shared<ScriptedLoader>();
        // Needs the loader from the line before. The same loader is bound as IGameLoader, so
        // scripting it reaches the menu both directly and through the games service.
        gamesService = std::make_shared<RecordingGames>(loader);
        icons = std::make_shared<HeldIcons>();
        events = std::make_shared<RecordingEvents>();
        themes = std::make_shared<NewGamesThemes>();
        save = std::make_shared<SaveUserData>();
        // The lambda holds this and reads the members when it runs, not now. The struct must
        // therefore stay at its address and outlive the installer, and a member replaced before
        // that run is bound in its new form.
        engine::di::ProjectContext::Get().AddInstaller([this](engine::di::Container& c) {
            c.Bind<IGameLoader>().FromInstance(std::shared_ptr<IGameLoader>(loader));
            c.Bind<IGamesService>().FromInstance(std::shared_ptr<IGamesService>(gamesService));
            c.Bind<IGamesIconsDataBase>().FromInstance(std::shared_ptr<IGamesIconsDataBase>(icons));
            c.Bind<Analytics::IEventsCustom>().FromInstance(std::shared_ptr<Analytics::IEventsCustom>(events));
            c.Bind<Analytics::IEventsButton>().FromInstance(std::shared_ptr<Analytics::IEventsButton>(buttons));
            c.Bind<IThemesService>().FromInstance(std::shared_ptr<IThemesService>(themes));
            // No member holds the profile or the CategoryesGame bound next, so each run of the
            // installer makes new ones.
            c.Bind<IUserProfilesService>().FromInstance(std::shared_ptr<IUserProfilesService>(std::make_shared<OneProfile>("kid")));
            c.Bind<CategoryesGame>().FromInstance(std::make_shared<CategoryesGame>());
            c.Bind<GamesBarDatabase>().FromInstance(bars);
            c.Bind<IGamesDatabase>().FromInstance(std::shared_ptr<IGamesDatabase>(games));
            c.Bind<MainMenuViewData>().FromInstance(setup);
            c.Bind<SaveUserData>().FromInstance(save);
            c.Bind<ICategoryService>().FromInstance(std::shared_ptr<ICategoryService>(categories));
            c.Bind<ILoader>().FromInstance(std::shared_ptr<ILoader>(pathLoader));
            c.Bind<IScreenBlocker>().FromInstance(std::shared_ptr<IScreenBlocker>(blocker));
            c.Bind<IUserAccountService>().FromInstance(std::shared_ptr<IUserAccountService>(account));
            c.Bind<ISceneLoader>().FromInstance(std::shared_ptr<ISceneLoader>(scenes));
            c.Bind<IInternetManager>().FromInstance(std::shared_ptr<IInternetManager>(internet));
            c.Bind<IScreenOrientation>().FromInstance(std::shared_ptr<IScreenOrientation>(orientation));
            c.Bind<PelloMi::ISafeAreaService>().FromInstance(std::shared_ptr<PelloMi::ISafeAreaService>(safeArea));
            c.Bind<IRateUsService>().FromInstance(std::shared_ptr<IRateUsService>(rateUs));
        });
        return true;
    }

    // From here down to save, the pointers are null until Install has reached the line that fills
    // them.
    std::shared_ptr<GamesDatabase> games;
    std::shared_ptr<GamesBarDatabase> bars;
    std::shared_ptr<MainMenuViewData> setup;
    std::shared_ptr<ScriptedLoader> loader;
    std::shared_ptr<RecordingGames> gamesService;
    std::shared_ptr<HeldIcons> icons;
    std::shared_ptr<RecordingEvents> events;
    std::shared_ptr<NewGamesThemes> themes;
    std::shared_ptr<SaveUserData> save;
    // This and the members below are made with the struct, so a test can prepare them before
    // Install, and a repeated Install binds the same objects again.
    std::shared_ptr<Buttons> buttons = std::make_shared<Buttons>();
    std::shared_ptr<Categories> categories = std::make_shared<Categories>();
    std::shared_ptr<PathLoader> pathLoader = std::make_shared<PathLoader>();
    std::shared_ptr<Blocker> blocker = std::make_shared<Blocker>();
    std::shared_ptr<Account> account = std::make_shared<Account>();
    std::shared_ptr<FakeScenes> scenes = std::make_shared<FakeScenes>();
    std::shared_ptr<Internet> internet = std::make_shared<Internet>();
    std::shared_ptr<FakeOrientation> orientation = std::make_shared<FakeOrientation>();
    std::shared_ptr<FakeSafeArea> safeArea = std::make_shared<FakeSafeArea>();
    std::shared_ptr<RateUs> rateUs = std::make_shared<RateUs>();
};

} // namespace Velmora::MenuTesting
