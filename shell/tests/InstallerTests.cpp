/*
 * Checks what the shell's installers bind, which services come into being at build time and in
 * what order. Some tests go through the project container with the full installer list; others
 * install chosen installers into a container of their own, build it and resolve from it. The
 * settings installer binds services that take the themes, the analytics and the account endpoints,
 * so those installers join it before Build. The account installer is a template, filled here with
 * gmock services so that no network is involved. Where nothing may be resolved first, log lines
 * serve as the evidence that a service was made.
 */
#include "shell/accounts/IApiAuthorizationService.h"
#include "shell/accounts/IApiDevicesService.h"
#include "shell/accounts/IApiGamesService.h"
#include "shell/accounts/IApiProfileService.h"
#include "shell/accounts/IApiUserService.h"
#include "shell/accounts/ILocalStorageService.h"
#include "shell/userdata/ICurrentGame.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/installers/APIServicesInstaller.h"
#include "shell/installers/AnalyticsInstaller.h"
#include "shell/installers/AppSettingsInstaller.h"
#include "shell/installers/ProjectInstallers.h"
#include "shell/installers/ThematicInstaller.h"
#include "shell/scenes/IThemesService.h"
#include "shell/games/ICategoryService.h"
#include "shell/games/IGamesService.h"
#include "shell/catalogue/LearningPathLoader.h"
#include "engine/core/Resources.h"
#include "shell/layout/GameResolutionScaleData.h"
#include "shell/scenes/ISceneLoader.h"
#include "shell/scenes/ITransition.h"
#include "shell/scenes/WhiteScreenSceneTransitionView.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/ScreenBlocker.h"
#include "shell/services/ScreenOrientationService.h"
#include "shell/services/TimeScaleController.h"
#include "shell/services/analytics/IAnalyticsAdapter.h"
#include "shell/services/analytics/IAnalyticsService.h"
#include "shell/services/analytics/IEventsButton.h"
#include "shell/services/analytics/IEventsCustom.h"
#include "shell/services/analytics/IEventsSession.h"
#include "shell/services/dialogs/INativeDialogService.h"
#include "shell/games/GamesResolutionService.h"
#include "shell/services/performance/GraphicsFormats.h"
#include "shell/services/performance/IPerformanceService.h"
#include "shell/services/rateus/LegacyRateUsService.h"
#include "shell/services/rateus/RateUsService.h"
#include "shell/settings/AppSettings.h"
#include "shell/startup/RegisterShell.h"
#include "shell/startup/ShellScenes.h"

#include "protocol/GameEventManager.h"

#include "apptoolkit/mmp/IAppsFlyerService.h"
#include "apptoolkit/platform/Context.h"
#include "apptoolkit/screen/ISafeAreaService.h"
#include "apptoolkit/screen/ResolutionDataService.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace Velmora;
using Velmora::Installers::AppSettingsInstaller;
using PelloMi::Utils::Environment::Store;

namespace {

// A result type containing a comma outside parentheses would need an extra pair of them in
// MOCK_METHOD, because the macro splits its arguments at commas. None of the types used here has
// one.
class MockAuthorization : public IApiAuthorizationService {
public:
    MOCK_METHOD(engine::Task<LoginResult>, LoginAsync, (std::string, std::string, DeviceIds), (override));
    MOCK_METHOD(engine::Task<LoginResult>, LoginWithTokenAsync, (std::string, DeviceIds, bool), (override));
    MOCK_METHOD(engine::Task<LoginResult>, CheckTokenAsync, (std::string, DeviceIds), (override));
    MOCK_METHOD(engine::Task<ApiResult<LoginRegisterResponse>>, RegisterAsync, (std::string, std::string), (override));
    MOCK_METHOD(engine::Task<ApiResult<std::string>>, GetConfirmationCode, (std::string), (override));
    MOCK_METHOD(engine::Task<ApiResult<std::string>>, CheckConfirmationCode, (std::string, std::string), (override));
    MOCK_METHOD(engine::Task<ApiResult<std::string>>, SetPasswordWithConfirmationCode,
                (std::string, std::string, std::string), (override));
};
class MockGames : public IApiGamesService {
public:
    MOCK_METHOD(engine::Task<ApiResult<std::string>>, Complete, (CompleteData), (override));
};
class MockDevices : public IApiDevicesService {
public:
    MOCK_METHOD(engine::Task<ApiResult<std::vector<Device>>>, GetDevices, (), (override));
    MOCK_METHOD(engine::Task<ApiResult<std::string>>, Delete, (std::string), (override));
};
class MockProfile : public IApiProfileService {
public:
    MOCK_METHOD(engine::Task<ApiResult<Profile>>, CreateProfileAsync, (std::string, std::string, std::string), (override));
    MOCK_METHOD(engine::Task<ApiResult<Profile>>, UpdateProfileAsync, (std::string, std::string, std::string, std::string),
                (override));
    MOCK_METHOD(engine::Task<ApiResult<std::vector<Profile>>>, DeleteProfileAsync, (std::string), (override));
    MOCK_METHOD(engine::Task<ApiResult<ProfileStats>>, GetStatsProfileAsync, (), (override));
    MOCK_METHOD(engine::Task<ApiResult<std::vector<Profile>>>, GetProfileAsync, (), (override));
};
// The one mock that gets an explicit expectation: the maintenance test uses Logout to tell a
// forwarded call from one answered by the decorator.
class MockUser : public IApiUserService {
public:
    MOCK_METHOD(engine::Task<ApiResult<std::string>>, SetPassword, (std::string, std::string), (override));
    MOCK_METHOD(engine::Task<ApiResult<std::string>>, Logout, (), (override));
    MOCK_METHOD(engine::Task<ApiResult<DeleteUserResponse>>, Delete, (std::string), (override));
    MOCK_METHOD(engine::Task<ApiResult<ChangeEmailResponse>>, ChangeEmail, (std::string, std::string), (override));
    MOCK_METHOD(engine::Task<ApiResult<std::string>>, ChangeEmailRetry, (), (override));
    MOCK_METHOD(engine::Task<ApiResult<std::string>>, ChangeEmailConfirm, (std::string), (override));
    MOCK_METHOD(engine::Task<ApiResult<std::string>>, UpdateSettings, (UserSettingsData), (override));
};
// Needs no behaviour, since the tests only check that the container can hand one out.
struct FakeRestApiService {};

// The bundle of types given to APIServicesInstallerOf, which looks them up by these alias names.
// NiceMock lets calls without an expectation pass without a warning, so the tests that only check
// bindings stay quiet.
struct FakeRestServices {
    using RestApiService = FakeRestApiService;
    using ApiAuthorizationService = testing::NiceMock<MockAuthorization>;
    using ApiGamesService = testing::NiceMock<MockGames>;
    using ApiProfileService = testing::NiceMock<MockProfile>;
    using ApiUserService = testing::NiceMock<MockUser>;
    using ApiDevicesService = testing::NiceMock<MockDevices>;
};
using TestAPIServicesInstaller = Installers::APIServicesInstallerOf<FakeRestServices>;

// Holds the supporting installers as members, so they outlive the containers that test bodies
// declare as locals.
class InstallerTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Two empty scenes give the tests something to switch between without registering the real
        // shell scenes.
        engine.get()->GetRegistry().RegisterScene("A", [](engine::Scene&) {});
        engine.get()->GetRegistry().RegisterScene("B", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("A");
    }
    // Adds the full installer list and then asks for the container, in that order, because
    // GetContainer builds it and later additions no longer take part. Anything a test wants the
    // services to see at start, such as preferences, the platform or the resource path, must
    // therefore be set before this call.
    engine::di::Container& ProjectContainer()
    {
        auto& project = engine::di::ProjectContext::Get();
        Installers::ProjectInstallers::AddTo(project);
        return project.GetContainer();
    }
    Installers::ThematicInstaller themes;
    Installers::AnalyticsInstaller analytics;
    TestAPIServicesInstaller apis; // the account services the settings bind take the endpoints
    // The index of the first log line holding `text`; -1 when none.
    int LineOf(const std::string& text)
    {
        auto lines = log->Lines();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return int(i);
        // Callers have to rule out -1 before comparing positions, as it sorts ahead of every real
        // line.
        return -1;
    }
};

TEST_F(InstallerTest, TheCatalogueIsBoundFromPackedDataAndMissingDataBindsEmptyTables)
{
    // The root path is shared state, so the old value is kept and put back at the end of the test.
    const auto resources = engine::Resources::RootPath();
    // Has to come before the container is built, since the packed tables are read during that
    // step.
    engine::Resources::SetRootPath(dataDir / "no-resources");
    auto& c = ProjectContainer();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "The packed data asset \"GamesBarDatabase\" could not be read"));
    // A missing asset must still leave an object bound, only with no rows, so that services taking
    // the table can be constructed.
    EXPECT_TRUE(c.Resolve<GamesBarDatabase>()->CategoryBars().empty());
    // The editor interface and the class must lead to one object; otherwise changes made through
    // one would not be seen through the other.
    EXPECT_EQ(c.Resolve<IGamesBarDatabaseEditor>().get(), c.Resolve<GamesBarDatabase>().get());
    EXPECT_EQ(c.Resolve<IGamesDatabase>().get(), c.Resolve<GamesDatabase>().get());
    EXPECT_NE(c.Resolve<RoomsDatabase>(), nullptr);
    EXPECT_NE(c.Resolve<AvatarDatabase>(), nullptr);
    EXPECT_NE(c.Resolve<IDatabase<AgeRangeData>>(), nullptr);
    EXPECT_NE(c.Resolve<IDatabase<std::string>>(), nullptr);
    // The icons built into the app answer for their table and for themselves.
    ASSERT_NE(c.Resolve<GamesIconDatabaseScriptable>(), nullptr);
    EXPECT_EQ(c.Resolve<IDatabase<GameIconData>>().get(), c.Resolve<GamesIconDatabaseScriptable>().get());
    EXPECT_TRUE(c.Resolve<IDatabase<GameIconData>>()->Values().empty());
    EXPECT_NE(c.Resolve<CategoryesGame>(), nullptr);
    EXPECT_NE(c.Resolve<GameTopicDatabase>(), nullptr);
    // With no categories loaded, any id falls through to the default L2.
    EXPECT_EQ(c.Resolve<ICategoryService>()->GetSubCategoryID("anything"), SubCategoryIDs::L2);
    // The loader is reached through two interfaces. The cast turns the class pointer into an
    // ILoader pointer, so that both sides have the same type and address the same base part.
    EXPECT_EQ(c.Resolve<ILoader>().get(), static_cast<ILoader*>(c.Resolve<LearningPathLoader>().get()));
    EXPECT_EQ(c.Resolve<ILearningPathLoader>().get(), c.Resolve<LearningPathLoader>().get());
    EXPECT_FALSE(c.Resolve<IThemesService>()->IsThematicsEnabled());
    EXPECT_NE(c.Resolve<ISceneLoader>(), nullptr);
    engine::Resources::SetRootPath(resources);
}

TEST_F(InstallerTest, TheProjectContainerAnswersEveryBoundService)
{
    auto& c = ProjectContainer();
    EXPECT_NE(c.Resolve<AppSettings>(), nullptr);
    EXPECT_NE(c.Resolve<IScreenBlocker>(), nullptr);
    EXPECT_NE(c.Resolve<Internet::ITimeScaleController>(), nullptr);
    // Comparing the two shared pointers checks identity, not just presence: the interface and the
    // class are bound to a single instance. The other EXPECT_EQ lines in this test work the same
    // way.
    EXPECT_EQ(c.Resolve<IScreenOrientation>(), c.Resolve<ScreenOrientationService>());
    EXPECT_NE(c.Resolve<IInternetManager>(), nullptr);
    EXPECT_NE(c.Resolve<ILocalStorageService>(), nullptr);
    EXPECT_NE(c.Resolve<IMaintenanceMode>(), nullptr);
    EXPECT_NE(c.Resolve<SaveUserData>(), nullptr);
    // The store records a finished game under the games service's current game.
    EXPECT_EQ(c.Resolve<ICurrentGame>(), c.Resolve<IGamesService>());
    using ResolutionData::GameResolutionScaleData;
    EXPECT_NE(c.Resolve<PelloMi::IResolutionDataProvider<GameResolutionScaleData>>(), nullptr);
    EXPECT_EQ(c.Resolve<ITransition>(), c.Resolve<Scenes::WhiteScreenSceneTransitionView>());
    EXPECT_NE(c.Resolve<Native::INativeDialogService>(), nullptr);
    // The project's default store leads to RateUsService; the store test further down covers the
    // other policy.
    EXPECT_EQ(c.Resolve<IRateUsService>(), c.Resolve<RateUsService>());
    EXPECT_NE(c.Resolve<Performance::IPerformanceService>(), nullptr);
    EXPECT_NE(c.Resolve<PelloMi::ISafeAreaService>(), nullptr);
    EXPECT_NE(c.Resolve<PelloMi::Utils::Environment::IPlatformsService>(), nullptr);
    EXPECT_NE(c.Resolve<PelloMi::Utils::Environment::IStorageService>(), nullptr);
    EXPECT_NE(c.Resolve<Analytics::IAnalyticsAdapter>(), nullptr);
    EXPECT_NE(c.Resolve<Analytics::IAnalyticsService>(), nullptr);
    EXPECT_NE(c.Resolve<Analytics::IEventsButton>(), nullptr);
    EXPECT_NE(c.Resolve<Analytics::IEventsCustom>(), nullptr);
    EXPECT_NE(c.Resolve<Analytics::IEventsSession>(), nullptr);
    EXPECT_NE(c.Resolve<MMP::Analytics::IAppsFlyerService>(), nullptr);
    EXPECT_NE(c.Resolve<IThemesService>(), nullptr);
    EXPECT_NE(c.Resolve<ISceneLoader>(), nullptr);
    EXPECT_EQ(c.Resolve<Performance::IGamesResolutionService>(), c.Resolve<Performance::GamesResolutionService>());
}

TEST_F(InstallerTest, TheSceneLoaderOpensTheThemesScenesThroughTheTransitionScene)
{
    // The real scenes must be known to the registry before the loader asks for them by name.
    RegisterShell(engine.get()->GetRegistry());
    std::vector<std::string> loaded;
    // Records scene names in load order. The listener captures the local vector by reference, so
    // it's only of use while this test body runs.
    engine::SceneManager::AddSceneLoadedListener([&](engine::Scene* s, engine::LoadSceneMode) { loaded.push_back(s->Name()); });
    auto loader = ProjectContainer().Resolve<ISceneLoader>();
    loader->LoadWithTransition(SceneId::Login);
    // Each transition loads two scenes, first the transition scene and then the target. The wait
    // ends at the second one or gives up after 120 frames.
    ASSERT_TRUE(StepUntil([&] { return loaded.size() == 2; }, 120));
    EXPECT_EQ(loaded, (std::vector<std::string>{Startup::ShellScenes::Transition, Startup::ShellScenes::Login}));
    EXPECT_EQ(loader->CurrentSceneId(), SceneId::Login);
    // Emptied before each new request, so that waiting for a size of 2 counts only the scenes of
    // that request.
    loaded.clear();
    loader->LoadWithTransition(SceneId::Menu); // a placeholder until the menus come
    ASSERT_TRUE(StepUntil([&] { return loaded.size() == 2; }, 120));
    EXPECT_EQ(loaded.back(), "MainMenu");
    loaded.clear();
    loader->LoadWithTransition(SceneId::Category);
    ASSERT_TRUE(StepUntil([&] { return loaded.size() == 2; }, 120));
    EXPECT_EQ(loaded.back(), "Category");
}

TEST_F(InstallerTest, TheGamesResolutionServiceIsMadeAtStartAndHearsTheSceneLoader)
{
    // A device that needs games at their own scale: the service applies the default one at
    // the end of the preload that follows a back press.
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    RegisterShell(engine.get()->GetRegistry());
    // The resolution service is never resolved in this test. If the message appears later, it must
    // have been created along with the container and have subscribed by itself.
    auto& c = ProjectContainer();
    // Makes sure the message isn't there from the build, so that finding it below can be put down
    // to the back press and the scene load.
    EXPECT_FALSE(log->Contains("ASTC is not supported on this device."));
    // The back press has to come before the load, because the scale is applied at the end of the
    // preload that follows it.
    GameEventManager::TriggerButtonBackClick();
    c.Resolve<ISceneLoader>()->LoadWithTransition(SceneId::Login);
    ASSERT_TRUE(StepUntil([&] { return log->Contains("ASTC is not supported on this device."); }, 120));
    // The platform is a global setting, so it is set to Android again for whatever runs next.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
}

TEST_F(InstallerTest, SettingsComeFirstAndTheEagerServicesAreMadeAtBuild)
{
    // Stored before the container is built, so that the settings pick it up and DevelopmentMode is
    // true further down.
    engine::Preferences::SetInt("DEV", 1);
    // A broken stored flag makes the rate-us service's creation visible in the log.
    engine::Preferences::SetString(RateUsService::s_forcefullyShowKey, "{broken");
    auto& c = ProjectContainer();
    // Nothing asked for yet: the eager bindings and those with an initialize step exist.
    EXPECT_NE(engine::SceneObject::Find(Scenes::WhiteScreenSceneTransitionView::ObjectName), nullptr);
    // Nothing has been resolved yet, so a line from the performance service means that the build
    // itself created it.
    EXPECT_GE(LineOf("[PerformanceService] initial resolution"), 0);
    EXPECT_GE(LineOf("is not a bool"), 0) << "RateUsService read its flag at start";
    // The settings were settled (row 1) before any service was made.
    const int settings = LineOf("https://cdn.velmora.app");
    // This check carries the two comparisons below: a missing settings line would give -1, which
    // is less than any index and would let them pass.
    ASSERT_GE(settings, 0);
    EXPECT_LT(settings, LineOf("[PerformanceService] initial resolution"));
    EXPECT_LT(settings, LineOf("is not a bool"));
    EXPECT_TRUE(c.Resolve<AppSettings>()->DevelopmentMode());
    // Initialization is only expected to be complete once frames have run, not straight after the
    // build.
    Step(2);
    EXPECT_TRUE(c.Resolve<RateUsService>()->IsInitialized());
}

TEST_F(InstallerTest, TheInstalledTransitionFadesOverItsDefaultDuration)
{
    auto transition = ProjectContainer().Resolve<ITransition>();
    ASSERT_NE(transition, nullptr);
    // Showing comes first, so that the hide starts from a covered screen.
    for (bool showing : {true, false}) {
        SCOPED_TRACE(showing ? "show" : "hide");
        // The negative duration asks for the view's own default, 0.4 s.
        auto move = showing ? transition->Show({}, -1) : transition->Hide({}, -1);
        Step(7, 0.05f);
        EXPECT_FALSE(move.IsCompleted()) << "0.35 s of 0.4 s";
        // Nine frames make 0.45 s. Stopping at eight would land on 0.40 s, where float rounding
        // decides whether the fade is complete.
        Step(2, 0.05f);
        EXPECT_TRUE(move.IsCompletedSuccessfully());
    }
}

TEST_F(InstallerTest, TheBlockerAndTheClockControllerExistOnceAcrossSceneLoads)
{
    auto& c = ProjectContainer();
    // The interfaces don't expose the component, so the casts reach the concrete objects for the
    // name and the blocker object used below.
    auto* blocker = dynamic_cast<ScreenBlocker*>(c.Resolve<IScreenBlocker>().get());
    ASSERT_NE(blocker, nullptr);
    auto* clock = dynamic_cast<Internet::TimeScaleController*>(c.Resolve<Internet::ITimeScaleController>().get());
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->GetSceneObject()->Name(), AppSettingsInstaller::s_timeScaleControllerName);
    // The test starts in A, so each of these three loads really changes the scene.
    for (const char* scene : {"B", "A", "B"}) {
        engine::SceneManager::LoadScene(scene);
        Step(1);
    }
    // A count of 0 would mean that the object went away with its scene, and 2 that a scene load
    // made another one.
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<ScreenBlocker>().size(), 1u);
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<Internet::TimeScaleController>().size(), 1u);
    // The container must still hand out the original blocker and not a replacement.
    EXPECT_EQ(c.Resolve<IScreenBlocker>().get(), static_cast<IScreenBlocker*>(blocker));
    // The built-in blocker swallows input only while a request is held.
    auto* block = blocker->_blocker.Get();
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(block->ActiveSelf());
    // The same key is used to add and to remove, which is how the blocker matches a release with
    // its request.
    blocker->AddShowRequest("test");
    EXPECT_TRUE(block->ActiveSelf());
    blocker->RemoveShowRequest("test");
    EXPECT_FALSE(block->ActiveSelf());
}

TEST_F(InstallerTest, TheStoreChoosesTheRateUsPolicy)
{
    // An unreadable flag makes RateUsService log a complaint when it reads it, so the log reveals
    // which policy was created at build.
    engine::Preferences::SetString(RateUsService::s_forcefullyShowKey, "{broken");
    struct Case {
        Store store;
        bool legacy;
    } cases[] = {{Store::STORE_AMAZON, true}, {Store::STORE_GOOGLE_PLAY, false}, {Store::STORE_APPLE, false}};
    for (const auto& c : cases) {
        // Without this, a complaint logged in one round would be counted in the next, where the
        // policy may differ.
        log->Clear();
        engine::di::Container container;
        AppSettingsInstaller installer;
        // Set before Install, because the store decides there which of the two policies gets
        // bound.
        installer._targetStore = c.store;
        container.Install(installer);
        container.Install(themes); // the scene loader it binds takes the themes
        container.Install(analytics); // the category service reports to analytics
        container.Install(apis);
        container.Build();
        // Only the default policy reads its stored flag at start, before anyone asks for it.
        EXPECT_EQ(log->Contains("is not a bool"), !c.legacy) << int(c.store);
        auto service = container.Resolve<IRateUsService>();
        // Only the Amazon row yields a LegacyRateUsService; for the other two stores the cast
        // gives null.
        EXPECT_EQ(dynamic_cast<LegacyRateUsService*>(service.get()) != nullptr, c.legacy) << int(c.store);
        // Exactly one policy class may be bound in each round, so the unused one can't be resolved
        // by mistake.
        EXPECT_EQ(container.HasBinding<LegacyRateUsService>(), c.legacy);
        EXPECT_EQ(container.HasBinding<RateUsService>(), !c.legacy);
        container.Dispose();
        // The blocker objects live in the engine and not just in the container, so they are
        // removed by hand. The frame that follows lets the destruction take effect before the next
        // round installs its own.
        for (auto* obj : engine::SceneObject::FindObjectsOfType<ScreenBlocker>()) engine::Object::Destroy(obj->GetSceneObject());
        Step(1);
    }
}

// The editor flag is a plain field, so both branches can be reached in one run: 5 with it set and
// 60 without.
TEST_F(InstallerTest, TheCodeVerificationTimeIsShortOnlyInTheEditor)
{
    AppSettingsInstaller installer;
    installer._isEditor = true;
    EXPECT_EQ(installer.CodeVerificationTime(), 5.0f);
    installer._isEditor = false;
    EXPECT_EQ(installer.CodeVerificationTime(), 60.0f);
}

TEST_F(InstallerTest, AnEmptyResolutionTableDoesNotStopTheStart)
{
    engine::di::Container container;
    AppSettingsInstaller installer;
    // The library exists but has no rows, which is a different case from having no library at all.
    installer._gameResolutionDataLibrary = std::make_shared<ResolutionData::GameResolutionDataScriptableLibrary>();
    container.Install(installer);
    container.Install(themes); // the scene loader it binds takes the themes
    container.Install(analytics); // the category service reports to analytics
    container.Install(apis);
    container.Build();
    using ResolutionData::GameResolutionScaleData;
    auto provider = container.Resolve<PelloMi::IResolutionDataProvider<GameResolutionScaleData>>();
    // The provider can still be resolved and answers with a match value of 0, while the error line
    // below records that the table was unusable.
    EXPECT_EQ(provider->GetData().WidthHeightMatch, 0.0f);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "The game resolution data could not be set up"));
    container.Dispose();
}

TEST_F(InstallerTest, TheResolutionTableIsReadForTheScreenAtInstall)
{
    engine::di::Container container;
    AppSettingsInstaller installer;
    installer._gameResolutionDataLibrary = std::make_shared<ResolutionData::GameResolutionDataScriptableLibrary>();
    using ResolutionData::GameResolutionScaleData;
    // The row for the current screen size stands second and carries 0.75. Simply taking the first
    // row would give 0, so the expected value shows that the table was searched by size. The rows
    // are filled in before Install, which is when they are read.
    installer._gameResolutionDataLibrary->_resolutionData = {
        {PelloMi::DeviceData{{1296, 1080}}, GameResolutionScaleData(0.0f)},
        {PelloMi::DeviceData{{engine::Screen::Width(), engine::Screen::Height()}}, GameResolutionScaleData(0.75f)}};
    container.Install(installer);
    container.Install(themes); // the scene loader it binds takes the themes
    container.Install(analytics); // the category service reports to analytics
    container.Install(apis);
    container.Build();
    EXPECT_EQ(container.Resolve<PelloMi::IResolutionDataProvider<GameResolutionScaleData>>()->GetData().WidthHeightMatch,
              0.75f);
    container.Dispose();
}

// ---------------------------------------------------------------- the REST installer


TEST_F(InstallerTest, WithoutMaintenanceTestingTheRealEndpointsAnswer)
{
    engine::di::Container container;
    // The account installer is used alone here, so its bindings must resolve without the settings,
    // themes or analytics.
    TestAPIServicesInstaller installer;
    container.Install(installer);
    container.Build();
    EXPECT_NE(container.Resolve<FakeRestApiService>(), nullptr);
    auto user = container.Resolve<IApiUserService>();
    // With no decorators in between, the interface and the concrete type lead to the same object.
    EXPECT_EQ(user, container.Resolve<FakeRestServices::ApiUserService>());
    EXPECT_NE(dynamic_cast<FakeRestServices::ApiAuthorizationService*>(container.Resolve<IApiAuthorizationService>().get()),
              nullptr);
    EXPECT_NE(dynamic_cast<FakeRestServices::ApiGamesService*>(container.Resolve<IApiGamesService>().get()), nullptr);
    EXPECT_NE(dynamic_cast<FakeRestServices::ApiProfileService*>(container.Resolve<IApiProfileService>().get()), nullptr);
    EXPECT_NE(dynamic_cast<FakeRestServices::ApiDevicesService*>(container.Resolve<IApiDevicesService>().get()), nullptr);
    // The shared maintenance switch is bound only when testing of that mode is on.
    EXPECT_FALSE(container.HasBinding<Debugging::ApiMaintenanceModeBase_Config>());
}

TEST_F(InstallerTest, MaintenanceTestingPutsTheDecoratorsInFrontSharingOneSwitch)
{
    engine::di::Container container;
    TestAPIServicesInstaller installer;
    // Must be set before Install, as it decides whether the interfaces lead to the decorators or
    // straight to the services.
    installer._testMaintenanceMode = true;
    container.Install(installer);
    container.Build();

    auto user = container.Resolve<IApiUserService>();
    auto* decorator = dynamic_cast<Debugging::ApiUserService_MM*>(user.get());
    ASSERT_NE(decorator, nullptr);
    // The concrete type still leads to the undecorated mock, which is how the expectation can be
    // placed behind the decorator.
    auto real = container.Resolve<FakeRestServices::ApiUserService>();
    EXPECT_EQ(dynamic_cast<MockUser*>(user.get()), nullptr);
    // A call that is not told to fail reaches the real service.
    EXPECT_CALL(*real, Logout()).WillOnce(testing::Return(engine::FromResult(ApiResult<std::string>{true, {}})));
    EXPECT_TRUE(user->Logout().Result().success);

    // All five account interfaces are gathered through the decorators' common base. A failed cast
    // leaves a null entry, which the loop below turns into a test failure before anything is
    // dereferenced.
    std::vector<Debugging::ApiMaintenanceModeBase*> decorators = {
        dynamic_cast<Debugging::ApiAuthorizationService_MM*>(container.Resolve<IApiAuthorizationService>().get()),
        dynamic_cast<Debugging::ApiGamesService_MM*>(container.Resolve<IApiGamesService>().get()),
        dynamic_cast<Debugging::ApiDevicesService_MM*>(container.Resolve<IApiDevicesService>().get()),
        dynamic_cast<Debugging::ApiProfileService_MM*>(container.Resolve<IApiProfileService>().get()), decorator};
    for (auto* d : decorators) ASSERT_NE(d, nullptr);
    // One call on the shared configuration must show up in every decorator, none of which is
    // touched directly.
    container.Resolve<Debugging::ApiMaintenanceModeBase_Config>()->SetForceMaintananceModeOn(true);
    for (auto* d : decorators) EXPECT_TRUE(d->ForceMaintananceModeOn());
    // The mock was told to expect a single Logout and has already had it. If the decorator
    // forwarded this call too, gmock would report it as one too many.
    auto answer = user->Logout().Result();
    EXPECT_FALSE(answer.success);
    // Stops the test here if there is no response, since the next line dereferences the optional.
    ASSERT_TRUE(answer.response.has_value());
    EXPECT_EQ(answer.response->status, 5030);
    // The container hands out the configuration object held by the installer, so a change to the
    // installer's field reaches the decorator.
    EXPECT_EQ(container.Resolve<Debugging::ApiUserService_MM_Config>(), installer._apiUserServiceConfig);
}

TEST_F(InstallerTest, TheMeasurementKeyIsReadFromTheEnvironmentNotTheSource)
{
    ::setenv("VELMORA_MEASUREMENT_DEV_KEY", "key-from-env", 1);
    // The variable is removed right after this call, so the key must have been copied into the
    // installer while the list was being created.
    auto installers = Installers::ProjectInstallers::Create();
    ::unsetenv("VELMORA_MEASUREMENT_DEV_KEY");
    Installers::AnalyticsInstaller* analytics = nullptr;
    // The list holds installers through a common base, so the cast picks out the analytics one and
    // gives null for the others.
    for (auto& i : installers)
        if (auto* a = dynamic_cast<Installers::AnalyticsInstaller*>(i.get())) analytics = a;
    ASSERT_NE(analytics, nullptr);
    EXPECT_EQ(analytics->_appsFlyerPreferences.DevKey, "key-from-env");
    EXPECT_FALSE(log->Contains("key-from-env")) << "the key never reaches the log";

    // A second list created without the variable has no key, which shows that the environment is
    // read on each Create and that nothing is remembered from the first.
    auto unconfigured = Installers::ProjectInstallers::Create();
    for (auto& i : unconfigured) {
        if (auto* a = dynamic_cast<Installers::AnalyticsInstaller*>(i.get())) {
            EXPECT_TRUE(a->_appsFlyerPreferences.DevKey.empty());
        }
    }
}

TEST_F(InstallerTest, TheInstallersAreListedOncePerEngine)
{
    auto& project = engine::di::ProjectContext::Get();
    // Added twice before the build on purpose: the second call must find the list already there.
    // Installing it twice would bind the services again.
    Installers::ProjectInstallers::AddTo(project);
    Installers::ProjectInstallers::AddTo(project);
    // Asking for the container triggers the build, so the returned reference isn't needed.
    project.GetContainer();
    // A single blocker shows that the settings installer ran once despite the two additions.
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<ScreenBlocker>().size(), 1u);
    Installers::ProjectInstallers::AddTo(project); // built: nothing more
    // An addition after the build must be skipped quietly, without reaching the context's
    // complaint about late installers.
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "An installer was added after"));
}

} // namespace
