/*
 * Fills the menu scene's container with the views, the setup data, the presenter factories and the
 * services that start with the scene. The views come first and are also queued for injection,
 * since they are existing scene objects that the container does not build. The factories let
 * presenters be made on demand, and MainMenuController, one of the eager services, sets off the
 * chain that shows the main screen. With DontInitializeFactories set, only the views and the setup
 * data are bound.
 */
#include "shell/mainmenu/MainMenuInstaller.h"

#include "shell/userdata/IUserAccountService.h"
#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/CategoryesGame.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/games/ICategoryService.h"
#include "shell/games/IGameLoader.h"
#include "shell/catalogue/IGamesDatabase.h"
#include "shell/games/IGamesIconsDataBase.h"
#include "shell/games/IGamesService.h"
#include "shell/catalogue/ILoader.h"
#include "shell/scenes/IThemesService.h"
#include "shell/catalogue/RoomLearningData.h"
#include "shell/games/LoadConfigGameDatabase.h"
#include "shell/layout/MenuOrientationManager.h"
#include "shell/layout/SafeAreaManager.h"
#include "shell/mainmenu/GamePresenter.h"
#include "shell/games/ILocalGameCacheService.h"
#include "shell/mainmenu/GamesGroupPresenter.h"
#include "shell/mainmenu/GroupsPresenter.h"
#include "shell/mainmenu/LearningPathViewsService.h"
#include "shell/mainmenu/MainMenuNavigation.h"
#include "shell/mainmenu/PacksGroupPresenter.h"
#include "shell/scenes/ISceneLoader.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/NoInternetNotifier.h"
#include "shell/services/ScreenBlocker.h"
#include "shell/services/analytics/IEventsButton.h"
#include "shell/services/analytics/IEventsCustom.h"
#include "shell/services/rateus/MenuRateUsShowTrigger.h"

#include "engine/di/Container.h"

namespace Velmora::Navigation::MainMenu {

void MainMenuInstaller::InstallBindings(engine::di::Container& container)
{
    // Setup data and views are each bound only when assigned; a presenter that depends on one left
    // out, as GroupsPresenter does on IGroupsView, then finds no binding here.
    if (_mainScreenSetup) container.Bind<MainMenuViewData>().FromInstance(_mainScreenSetup);
    if (auto* view = _mainScreenView.Get()) {
        container.Bind<IMainScreenView>().FromInstance<MainScreenView>(*view);
        container.QueueForInject(*view);
    }
    if (auto* view = _groupsView.Get()) {
        container.Bind<IGroupsView>().FromInstance<GroupsView>(*view);
        container.QueueForInject(*view);
    }
    if (auto* view = _headerView.Get()) {
        container.Bind<IHeaderView>().FromInstance<HeaderView>(*view);
        container.QueueForInject(*view);
    }
    // Leaving here also skips MainMenuController, so nothing bound by this installer shows the
    // main screen by itself.
    if (DontInitializeFactories) return;

    // The factories feed one another: GroupsPresenter, for example, takes those for titles, games
    // rows and packs rows as dependencies.
    container.BindFactory<MainScreenPresenterFactory, MainScreenPresenter>();
    container.BindFactory<HeaderPresenterFactory, HeaderPresenter>();
    container.BindFactory<GroupsPresenterFactory, GroupsPresenter>();
    container.BindFactory<GroupPresenterFactory, GroupPresenter>();
    container.BindFactory<GamesGroupPresenterFactory, GamesGroupPresenter>();
    container.BindFactory<GamePresenterFactory, GamePresenter>();
    container.BindFactory<PacksGroupPresenterFactory, PacksGroupPresenter>();

    // NonLazy creates these even though nobody may ask for them, which matters for classes such as
    // MainMenuController whose whole work is done in Initialize. AsSingle makes all users share
    // one instance, so the navigation that the controller calls is the one disposed with the
    // scene.
    container.BindInterfacesAndSelfTo<MainMenuNavigation>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<MainMenuController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<Internet::NoInternetNotifier>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<UI::MenuOrientationManager>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<::UI::MainMenu::MenuCategoryManager>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<::UI::MainMenu::MenuGamesManager>().AsSingle().NonLazy();
    // Must be shared: the object that listens to the loader has to be the same one that
    // GroupsPresenter receives as ILearningPathViewsService.
    container.BindInterfacesAndSelfTo<LearningPathViewsService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<MenuRateUsShowTrigger>().AsSingle().NonLazy();
    // The rectangles and the update flag come from this installer's own fields, so they are passed
    // as arguments instead of being resolved.
    container.BindInterfacesAndSelfTo<UI::Utils::SafeAreaManager>().AsSingle().NonLazy().WithArguments(
        _safeAreaRects, _updateSafeAreaInUpdate);
}

} // namespace Velmora::Navigation::MainMenu
