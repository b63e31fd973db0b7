/*
 * Settles the app settings and then registers the app-wide services, databases and scene objects
 * in one container pass. Most services are left for the container to make, while the databases are
 * instances held in the installer's fields. The screen blocker, the game-clock controller and the
 * resolution service are built by hand here, with helpers that fall back to defaults when their
 * data is absent or broken. The fields must therefore be filled in before InstallBindings runs, as
 * it reads them only once.
 */
#include "shell/installers/AppSettingsInstaller.h"

#include "shell/accounts/LocalStorageService.h"
#include "shell/accounts/IApiGamesService.h"
#include "shell/accounts/IApiProfileService.h"
#include "shell/accounts/IApiUserService.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/games/IGamesService.h"
#include "shell/login/LoginService.h"
#include "shell/rest/RestApiService.h"
#include "shell/login/RegistrationService.h"
#include "shell/login/ResetPasswordService.h"
#include "shell/catalogue/RoomLearningData.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/ScreenBlocker.h"
#include "shell/userdata/UserAccountService.h"
#include "shell/userdata/UserProfilesService.h"
#include "shell/games/CategoryService.h"
#include "shell/catalogue/ILearningPathLoader.h"
#include "shell/scenes/IThemesService.h"
#include "shell/catalogue/LearningPathLoader.h"
#include "shell/games/GamesIconsDatabase.h"
#include "shell/games/GamesService.h"
#include "shell/games/LoadConfigGameDatabase.h"
#include "shell/games/LocalGameCacheService.h"
#include "shell/games/UserProgressService.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/analytics/IEventsCustom.h"
#include "shell/scenes/SceneLoader.h"
#include "shell/scenes/WhiteScreenSceneTransitionView.h"
#include "shell/services/InternetManager.h"
#include "shell/services/MaintenanceMode.h"
#include "shell/services/ScreenBlocker.h"
#include "shell/services/ScreenOrientationService.h"
#include "shell/services/TimeScaleController.h"
#include "shell/services/dialogs/NativeDialogService.h"
#include "shell/games/GamesResolutionService.h"
#include "shell/services/performance/PerformanceService.h"
#include "shell/services/rateus/LegacyRateUsService.h"
#include "shell/services/rateus/RateUsService.h"

#include "apptoolkit/screen/ResolutionDataService.h"
#include "apptoolkit/screen/SafeAreaService.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/input/Screen.h"
#include "engine/platform/INativeDialogs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <exception>
#include <string>

namespace Velmora::Installers {

namespace {

using ResolutionData::GameResolutionScaleData;
using ResolutionService = PelloMi::ResolutionDataService<GameResolutionScaleData>;

// Tries the blueprint first and falls back to the built-in tree. An unset blueprint, or one that
// returns null, falls back silently; a tree whose root has no ScreenBlocker is logged as an error
// before it is replaced. The result is not null, because the built-in tree adds the component
// itself, and InstallBindings relies on that when it dereferences the pointer.
ScreenBlocker* MakeScreenBlocker(const AppSettingsInstaller::Blueprint& blueprint)
{
    engine::SceneObject* root = blueprint ? blueprint() : nullptr;
    ScreenBlocker* blocker = root ? root->GetComponent<ScreenBlocker>() : nullptr;
    if (!blocker) {
        if (root) {
            engine::Log::Error("The screen-blocker blueprint carries no ScreenBlocker; the built-in blocker is used");
            // The rejected tree has already been created, so it is removed here; otherwise it
            // would stay beside the built-in one with nothing using it.
            engine::Object::Destroy(root);
        }
        root = AppSettingsInstaller::BuildDefaultScreenBlocker();
        blocker = root->GetComponent<ScreenBlocker>();
    }
    // The root is kept, not just the component, so the whole tree survives. The container holds
    // this blocker by reference for the app's life, and a scene change would otherwise destroy it
    // underneath.
    engine::Object::KeepAcrossSceneLoads(root);
    return blocker;
}

// Returns a service in every case that throws no more than a std::exception. With a null library
// nothing is registered but the screen size is still set.
std::shared_ptr<ResolutionService> MakeResolutionService(
    const std::shared_ptr<ResolutionData::GameResolutionDataScriptableLibrary>& library)
{
    auto service = std::make_shared<ResolutionService>(true);
    // An empty or broken table must not stop the app at start: the canvases then keep the
    // default match.
    try {
        // Both calls share one try block: if RegisterTo throws, SetResolution is skipped too, and
        // the service is returned with whatever was registered up to then.
        if (library) library->RegisterTo(*service);
        service->SetResolution(PelloMi::DisplayResolution{engine::Screen::Width(), engine::Screen::Height()});
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The game resolution data could not be set up (") + e.what() +
                           "); the default canvas match is used");
    }
    return service;
}

} // namespace

// Builds two levels: an active root with the canvas, the raycaster and the ScreenBlocker, and an
// inactive child that does the blocking. The caller has to keep the returned root across scene
// loads, as MakeScreenBlocker does.
engine::SceneObject* AppSettingsInstaller::BuildDefaultScreenBlocker()
{
    auto* root = engine::SceneObject::CreateWith<engine::RectTransform>(s_screenBlockerName);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    // The order decides which overlay canvas lies on top, so a canvas given a number above 32000
    // would cover the blocker.
    canvas->SetSortingOrder(32000);
    root->AddComponent<engine::GraphicRaycaster>();
    auto* block = engine::SceneObject::CreateWith<engine::RectTransform>("Blocker", root->GetTransform());
    // The cast holds because the child was created with a RectTransform just above. Stretching it
    // makes the blocking area fill the canvas at any screen size.
    static_cast<engine::RectTransform*>(block->GetTransform())->Stretch();
    auto* image = block->AddComponent<engine::Image>();
    // Alpha 0 keeps the image invisible, while the raycast target below still lets it catch
    // touches, so the screen is blocked without being hidden.
    image->SetColor(engine::Color(0, 0, 0, 0));
    image->SetRaycastTarget(true);
    // Starts inactive, so touches reach the app until a block is requested.
    block->SetActive(false);
    auto* blocker = root->AddComponent<ScreenBlocker>();
    // The component sits on the root and points at the child, so switching the child off does not
    // switch off the component that must switch it on again.
    blocker->_blocker = block;
    return root;
}

// _appSettings must not be null, as it is used at once. Bindings marked NonLazy are made at start,
// the others on first request. _gameResolutionDataLibrary and _resolutionScaleConfig have no
// default: a null library is handled by MakeResolutionService, whereas a null scale config passes
// through the pointer cast and reaches GamesResolutionService as null. The code verification time
// is fixed here too, at 5 in the editor and 60 on a device.
void AppSettingsInstaller::InstallBindings(engine::di::Container& container)
{
    using namespace engine::di;
    // 1. The settings, settled before any service can be made.
    _appSettings->InitSettings();
    // The instance is bound only after InitSettings, so nothing resolved from the container sees
    // unsettled settings.
    container.Bind<AppSettings>().FromInstance(_appSettings);
    // 2. The screen blocker: a copy of the blueprint kept across scene loads.
    container.Bind<IScreenBlocker, ScreenBlocker>().FromInstance(*MakeScreenBlocker(_screenBlockerBlueprint));
    // 3. The game-clock controller on its own object, kept across scene loads, injected at build.
    {
        // The controller is a component, so it needs a scene object of its own to live on. That
        // object is kept across scene loads because the binding below refers to the component
        // directly.
        auto* obj = engine::SceneObject::Create(s_timeScaleControllerName);
        engine::Object::KeepAcrossSceneLoads(obj);
        auto* controller = obj->AddComponent<Internet::TimeScaleController>();
        container.Bind<Internet::ITimeScaleController, Internet::TimeScaleController>().FromInstance(*controller);
        // AddComponent made the controller, not the container, so it has to be queued explicitly
        // to receive its dependencies.
        container.QueueForInject(*controller);
    }
    // 4.
    container.BindInterfacesAndSelfTo<Core::GamesIconsDatabase>().AsSingle();
    // 5.
    container.BindInterfacesAndSelfTo<ScreenOrientationService>().AsSingle();
    // 6.
    container.BindInterfacesAndSelfTo<InternetManager>().AsSingle().NonLazy();
    // 7.
    container.Bind<AvatarDatabase>().FromInstance(_avatarDatabase);
    // 8.
    container.Bind<IDatabase<AgeRangeData>, AgeRangeDatabaseScriptable>().FromInstance(_ageRangeDatabase);
    // 9.
    container.Bind<IDatabase<std::string>, TopicsDatabaseScriptable>().FromInstance(_topicsDatabase);
    // 10.
    container.Bind<IDatabase<GameIconData>, GamesIconDatabaseScriptable>().FromInstance(_freeGamesIconsDatabase);
    // 11.
    container.Bind<IGamesDatabase, GamesDatabase>().FromInstance(_gamesDatabase);
    // 12.
    container.Bind<RoomsDatabase>().FromInstance(_roomsDatabase);
    // 13.
    container.Bind<CategoryesGame>().FromInstance(_categoryesGames);
    // 14.
    container.BindInterfacesAndSelfTo<GamesBarDatabase>().FromInstance(_gamesBarDatabase);
    // 15.
    container.Bind<GameTopicDatabase>().FromInstance(_gameTopicDatabase);
    // 16.
    container.BindInterfacesAndSelfTo<CategoryService>().AsSingle();
    // The main menu's setup data (its scene comes with the menus).
    container.Bind<MainMenuViewData>().FromInstance(_mainMenuViewData);
    // 17.
    container.BindInterfacesAndSelfTo<GamesService>().AsSingle();
    // 18.
    container.Bind<ILocalStorageService>().To<LocalStorageService>().AsSingle();
    // 19.
    container.BindInterfacesAndSelfTo<MaintenanceMode>().AsSingle();
    // 20. Its initialisation loads the saved profiles before any menu runs.
    container.BindInterfacesAndSelfTo<UserProfilesService>().AsSingle();
    // 21.
    container.BindInterfacesAndSelfTo<Authorization::UserAccountService>().AsSingle();
    // 22.
    container.Bind<SaveUserData>().AsSingle();
    // 23.
    container.BindInterfacesAndSelfTo<Progress::UserProgressService>().AsSingle().NonLazy();
    // 24.
    container.BindInterfacesAndSelfTo<Authorization::LoginService>().AsSingle();
    // 25.
    container.BindInterfacesAndSelfTo<Authorization::RegistrationService>().AsSingle();
    // 26.
    container.BindInterfacesAndSelfTo<Authorization::ResetPasswordService>().AsSingle().WithArguments(
        CodeVerificationTime());
    // 27.
    container.BindInterfacesAndSelfTo<LoadConfigGameDatabase>().AsSingle().NonLazy().WithArguments(
        _emptySceneForGame.Name());
    // 28.
    container.BindInterfacesAndSelfTo<GameLoader::LocalGameCacheService>().AsSingle().NonLazy();
    // 29.
    container.BindInterfacesTo<SceneLoader>().AsSingle().WithArguments(_forParentsScene, _categoryScene,
                                                                         _debugEmptyScene);
    // 30. The game resolution data, filled and set for the screen here.
    container.Bind<PelloMi::IResolutionDataHandler<GameResolutionScaleData>,
                   PelloMi::IResolutionDataProvider<GameResolutionScaleData>, ResolutionService>()
        .FromInstance(MakeResolutionService(_gameResolutionDataLibrary));
    // 31.
    container.BindInterfacesAndSelfTo<Scenes::WhiteScreenSceneTransitionView>()
        .AsSingle()
        .NonLazy()
        .WithArguments(s_transitionDefaultDuration);
    // 32.
    container.BindInterfacesAndSelfTo<LearningPathLoader>().AsSingle().NonLazy();
    // 33.
    container.BindInterfacesAndSelfTo<Native::NativeDialogService>().AsSingle();
    // 34. The Amazon build's policy is made on first request; the others' at start.
    if (_targetStore == PelloMi::Utils::Environment::Store::STORE_AMAZON)
        container.BindInterfacesAndSelfTo<LegacyRateUsService>().AsSingle();
    else
        container.BindInterfacesAndSelfTo<RateUsService>().AsSingle().NonLazy();
    // 35.
    container.BindInterfacesAndSelfTo<Performance::PerformanceService>().AsSingle().NonLazy().WithArguments(s_targetFps);
    // 36.
    container.BindInterfacesAndSelfTo<Performance::GamesResolutionService>()
        .AsSingle()
        .NonLazy()
        .WithArguments(std::static_pointer_cast<Performance::IGamesResolutionsConfig>(_resolutionScaleConfig));
    // 37.
    container.Bind<PelloMi::ISafeAreaService, PelloMi::SafeAreaService>().To<PelloMi::SafeAreaService>().AsSingle().NonLazy();
}

} // namespace Velmora::Installers
