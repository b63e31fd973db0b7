/*
 * Runs the app's start inside a test engine, frame by frame, and checks what reaches the login
 * scene, the log, the screen blocker, the orientation service and the rendered picture. Some tests
 * load the registered intro scene, whose services come from the app-wide container; the others
 * call LoadTestIntro, which builds a small scene bound to the recording doubles the fixture holds.
 * Either way a test loads the scene and steps the engine before it looks for the controller. The
 * remaining tests cover the language switch, the store link behind the parental gate, and one
 * app-wide instance across scene loads, destruction, quitting and an engine restart.
 */
#include "apptoolkit/tests/AttributionStartLines.h"
#include "shell/layout/LoginScreenOrientationManager.h"
#include "shell/services/IScreenOrientation.h"
#include "shell/services/ScreenBlocker.h"
#include "shell/startup/ForceUpdatePopUp.h"
#include "shell/startup/IntroSceneController.h"
#include "shell/startup/IntroSceneExit.h"
#include "shell/startup/LanguageService.h"
#include "shell/startup/RegisterShell.h"
#include "shell/startup/ShellScenes.h"
#include "shell/startup/CoreEngineAPI.h"
#include "shell/userdata/IUserProfilesService.h"
#include "shell/catalogue/AvatarDatabase.h"

#include "apptoolkit/mmp/AdAttributionTokenService.h"
#include "apptoolkit/parental_gate/ParentalGateMath.h"
#include "apptoolkit/platform/ServiceAddresses.h"
#include "tools/devserver/MakerServicesForTests.h"
#include "apptoolkit/transition/SceneTransition.h"
#include "apptoolkit/uikit/InterfaceKitTypes.h"
#include "apptoolkit/update_app/UpdateAppScope.h"
#include "apptoolkit/update_app/UpdateAppService.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/storage/Preferences.h"
#include "engine/di/SceneContext.h"
#include "engine/input/Screen.h"
#include "engine/platform/Localization.h"
#include "engine/platform/ScreenSettings.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/ServedWait.h"
#include "engine/testing/TreePaths.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/media/UiModule.h"

#include <set>
#include <string>
#include <vector>

using namespace Velmora;
using PelloMi::UI::IntroScene::IntroSceneController;
using Velmora::Startup::IntroSceneExit;
using Velmora::Startup::ShellScenes;

namespace {

// Gives an empty name while there is no active scene, so the polling lambdas below can compare it
// on each frame without a null check of their own.
std::string ActiveScene()
{
    auto* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->Name() : std::string();
}

// Records each request with the scene the controller has chosen at that moment.
class RecordingBlocker final : public IScreenBlocker {
public:
    // Requests are counted, not flagged: after two adds and one remove the screen is still
    // blocked. A remove without its add leaves -1, which reads as free here but fails the tests
    // that expect exactly 0.
    bool IsOn() const override { return held > 0; }
    void AddShowRequest(const SwitchTag& tag) override
    {
        ++held;
        // Chosen() is read during the call, so the entry keeps the scene name of that moment even
        // if the controller changes it later, for example "add IntroSceneController MainMenu".
        calls.push_back("add " + tag.ToString() + " " + Chosen());
    }
    void RemoveShowRequest(const SwitchTag& tag) override
    {
        --held;
        calls.push_back("remove " + tag.ToString() + " " + Chosen());
    }
    std::string Chosen() const
    {
        // Searched for on every call because the blocker is made with the fixture, before any
        // controller exists, and may outlive the one it reports on. With no controller the entry
        // ends in "?".
        auto* c = engine::SceneObject::FindObjectOfType<IntroSceneController>();
        return c ? c->sceneToLoad : "?";
    }
    int held = 0;
    std::vector<std::string> calls;
};

class RecordingOrientation final : public IScreenOrientation {
public:
    // Both accessors hand out the same event and nothing in this double raises it, so code under
    // test can subscribe but never sees a turn.
    engine::EventAccessor<engine::ScreenOrientation> OnScreenOrientationChanged() override { return engine::EventAccessor(_e); }
    engine::EventAccessor<engine::ScreenOrientation> OnScreenOrientationLateChanged() override { return engine::EventAccessor(_e); }
    bool IsChangingOrientation() const override { return false; }
    // Fixed, whatever was requested before: the double records what was asked for and does not act
    // it out.
    engine::ScreenOrientation Orientation() const override { return engine::ScreenOrientation::LandscapeLeft; }
    void SetLandscapeOrientation() override { calls.push_back("landscape"); }
    void SetPortraitOrientation() override { calls.push_back("portrait"); }
    std::vector<std::string> calls;

private:
    engine::Event<engine::ScreenOrientation> _e;
};

class IntroSceneTest : public engine::test::EngineTest {
protected:
    // The base set-up comes first because the registry is reached through the engine it makes. The
    // platform is fixed to Android since the attribution log, the stored token and the market link
    // expected below all depend on it.
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        RegisterShell(engine.get()->GetRegistry());
        engine::Resources::SetRootPath(engine::testing::BinaryDir() / "resources"); // the packed art
        // The maker's services the start reports to (given to the tests that need them: a given
        // host also turns the version check on).
        services = velmora::devserver::StartMakerServices();
    }
    // The engine goes down first, so the local services are still up for whatever it does while
    // shutting down.
    void TearDown() override
    {
        EngineTest::TearDown();
        services->Stop();
    }
    std::unique_ptr<velmora::devserver::DevServer> services;

    // An intro scene on stand-in services, set up by `configure`.
    void LoadTestIntro(std::function<void(IntroSceneController&, IntroSceneExit&)> configure)
    {
        // The builder runs when the scene is loaded, so it keeps its own copy of `configure`.
        // Anything that function captures by reference must stay alive until then. A test may call
        // this twice under the one scene name; the orientation test relies on the later builder
        // being the one that runs.
        engine.get()->GetRegistry().RegisterScene("TestIntro", [this, configure](engine::Scene&) {
            auto* context = engine::SceneObject::Create("SceneContext")->AddComponent<engine::di::SceneContext>();
            context->AddInstaller([this](engine::di::Container& c) {
                c.Bind<IScreenBlocker>().FromInstance(blocker);
                c.Bind<IScreenOrientation>().FromInstance(orientation);
            });
            auto* exit = engine::SceneObject::Create("IntroSceneExit")->AddComponent<IntroSceneExit>();
            // The index is looked up by scene name, so the tests don't depend on the order in
            // which the shell registers its scenes.
            exit->_sceneLogin.buildIndex = engine::Engine::Current().GetRegistry().SceneBuildIndex(ShellScenes::Login);
            auto* controller = engine::SceneObject::Create("Intro")->AddComponent<IntroSceneController>();
            controller->rigboneDataAsset = ShellScenes::IntroSkeleton();
            controller->_sceneExit = exit;
            // The null check lets a test pass nullptr for the defaults; calling an empty
            // std::function would throw. It runs after the defaults are set, so `configure` can
            // replace each of them.
            if (configure) configure(*controller, *exit);
            // Last on purpose: the bindings, both objects and the test's changes must be in place
            // before the context does its work.
            context->Run();
        });
        engine::SceneManager::LoadScene("TestIntro");
    }
    IntroSceneController* Controller() { return engine::SceneObject::FindObjectOfType<IntroSceneController>(); }

    // The doubles belong to the fixture and are shared with the container, so their records can
    // still be read after the intro scene has been replaced. They also add up over several loads
    // within one test.
    std::shared_ptr<RecordingBlocker> blocker = std::make_shared<RecordingBlocker>();
    std::shared_ptr<RecordingOrientation> orientation = std::make_shared<RecordingOrientation>();
};

// Plays the app's own intro and notes the first moment of two events, the blocker's release and
// the overlay turning opaque. The differences between those times are then checked, not the number
// of frames.
TEST_F(IntroSceneTest, TheAppsIntroLeadsToTheLoginSceneThroughTheFade)
{
    std::vector<std::string> loaded;
    // Added before the load, so the intro's own arrival is recorded too and the full path "Intro",
    // "Login" can be compared.
    engine::SceneManager::AddSceneLoadedListener([&](engine::Scene* s, engine::LoadSceneMode) { loaded.push_back(s->Name()); });
    engine::SceneManager::LoadScene(ShellScenes::Intro);
    Step(1);
    auto* controller = Controller();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->_screenBlocker, nullptr) << "injected from the app-wide container";
    auto* animation = controller->rigbone.Get();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->GetTransform()->Position().y, 1.0f);
    EXPECT_EQ(animation->GetTransform()->Position().x, 0.0f);

    const double start = engine::Time::TimeSinceStart();
    // -1 means not seen yet, and the `< 0` tests in the loop keep only the first sighting. An
    // event that never comes leaves -1 behind.
    double endOfIntro = -1, opaque = -1;
    bool blockedDuringFade = true;
    // The ten seconds of game time keep the loop finite if the login scene never comes; the
    // assertion after it tells the two endings apart.
    while (ActiveScene() != ShellScenes::Login && engine::Time::TimeSinceStart() - start < 10) {
        Step(1);
        auto* transition = PelloMi::SceneTransition::Registered();
        // The blocker here is the app's own and not the recording double, so its log line is the
        // only sign the test has of the release.
        if (endOfIntro < 0 && log->Contains("ScreenBlocker.RemoveShowRequest IntroSceneController"))
            endOfIntro = engine::Time::TimeSinceStart() - start;
        if (transition && opaque < 0 && transition->imageForTransition()->Color().a >= 1.0f)
            opaque = engine::Time::TimeSinceStart() - start;
        // Counts from the release onward: the blocker has let go by then, so the fade itself has
        // to keep input out on each frame where it is registered.
        if (endOfIntro >= 0 && transition && !transition->IsInputBlocked()) blockedDuringFade = false;
    }
    ASSERT_EQ(ActiveScene(), ShellScenes::Login);
    ASSERT_NE(ShellScenes::IntroSkeleton(), nullptr) << "packed with the app";
    // Both times are on the same clock. With an animation of 2 s the release may come between 1.95
    // and 2.05 s, and the overlay has to be opaque 0.20 to 0.30 s after it.
    EXPECT_NEAR(endOfIntro, ShellScenes::IntroSkeleton()->AnimationDuration("intro"), 0.05)
        << "the intro ends with its animation";
    EXPECT_NEAR(opaque - endOfIntro, 0.25, 0.05) << "the 1 s fade is opaque after a quarter";
    EXPECT_TRUE(blockedDuringFade);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Intro", "Login"}));
    EXPECT_TRUE(log->Contains("ScreenBlocker.AddShowRequest IntroSceneController"));
    EXPECT_TRUE(engine::SceneObject::FindObjectsOfType<engine::SkeletonAnimation>().empty()) << "the intro's object is gone";
}

TEST_F(IntroSceneTest, TheExitIsChosenWhileTheScreenIsBlocked)
{
    LoadTestIntro(nullptr);
    Step(1);
    // One frame in, nothing has been requested yet: the block does not begin together with the
    // scene.
    EXPECT_TRUE(blocker->calls.empty());
    // Waits for the pair and not for the first call, because the add and the remove may fall into
    // the same frame.
    ASSERT_TRUE(StepUntil([&] { return blocker->calls.size() == 2; }, 400));
    // The name changes from the default MainMenu to Login between the two entries, which shows
    // that the exit was consulted after the block began and before it was lifted.
    EXPECT_EQ(blocker->calls, (std::vector<std::string>{"add IntroSceneController MainMenu", "remove IntroSceneController Login"}));
    EXPECT_EQ(blocker->held, 0);
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == ShellScenes::Login; }, 200));
}

TEST_F(IntroSceneTest, TheOrientationFieldChoosesTheSide)
{
    struct Case {
        KernUtils::Orientation field;
        const char* asked;
    } cases[] = {{KernUtils::Orientation::Portrait, "portrait"}, {KernUtils::Orientation::Landscape, "landscape"}};
    for (const auto& c : cases) {
        // The double is shared by both passes; without clearing, the second pass would compare
        // "portrait", "landscape" with the single entry it expects.
        orientation->calls.clear();
        LoadTestIntro([&](IntroSceneController& controller, IntroSceneExit&) { controller.orientation = c.field; });
        Step(2);
        // Comparing the whole list also fails on a repeated request, not just on the wrong side.
        EXPECT_EQ(orientation->calls, std::vector<std::string>{c.asked});
    }
}

TEST_F(IntroSceneTest, StartKeepsTheScreenAwakeLogsTheBuildAndPicksEnglish)
{
    auto& localization = engine::Localization::Instance();
    localization.AddTable("German", "de", {{"k", "v"}});
    localization.AddTable("English", "en", {{"k", "v"}});
    // The opposite state is set up first, German and a screen that may sleep, so the expectations
    // can hold only if the start itself changed both.
    localization.SetCurrentLanguage("German");
    engine::ScreenSettings::KeepScreenAwake(false);
    LoadTestIntro(nullptr);
    Step(2);
    EXPECT_TRUE(engine::ScreenSettings::IsKeptAwake());
    EXPECT_TRUE(log->Contains("MyNativeBindings.GetBuildNumber(): "));
    EXPECT_EQ(localization.CurrentLanguage(), "English");
}

// Each start of the app tracks the ad-attribution token on the app-wide service: on Android the
// start stores the empty token and writes the refusal and the failure, and posts nothing.
TEST_F(IntroSceneTest, EachStartTracksTheAttributionTokenOnTheAppWideService)
{
    engine::SceneManager::LoadScene(ShellScenes::Intro);
    Step(2);
    auto* controller = Controller();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->_adAttribution, nullptr) << "injected from the app-wide container";
    // The controller is there after two frames; these further frames give the asynchronous steps
    // of the start time to reach the log and the preferences.
    Step(30);
    // Compares text instead of a bool, so that a failure prints what the search returned.
    EXPECT_EQ(log->FirstMissingInOrder(MMP::Analytics::Tests::AttributionStartLinesOffIOS()), "") << "missing or out of order";
    EXPECT_EQ(log->Count("[AdAttributionTokenService] [MMP] SERVICE"), 1) << "one service for the app";
    EXPECT_EQ(log->Count("[MMP] handle PostAdAttribution request"), 1) << "one post a start";
    using MMP::Analytics::AdAttributionTokenService;
    EXPECT_TRUE(engine::Preferences::HasKey(AdAttributionTokenService::TokenKey));
    // The fallback "x" differs from the expected value, so a key that was never written cannot
    // pass for a stored one.
    EXPECT_EQ(engine::Preferences::GetString(AdAttributionTokenService::TokenKey, "x"), "");
    // The refused start must not count as a first success; otherwise this key would exist.
    EXPECT_FALSE(engine::Preferences::HasKey(AdAttributionTokenService::FirstSuccessKey));
}

TEST_F(IntroSceneTest, AnExitWithoutALoginSceneKeepsTheDefaultAndFreesTheScreen)
{
    // Index 99 lies outside the scenes of the build, so the exit finds nothing to hand over. The
    // controller then keeps its default name, and the blocker still has to get its remove.
    LoadTestIntro([](IntroSceneController&, IntroSceneExit& exit) { exit._sceneLogin.buildIndex = 99; });
    ASSERT_TRUE(StepUntil([&] { return blocker->calls.size() == 2; }, 400));
    EXPECT_EQ(blocker->held, 0);
    EXPECT_EQ(Controller()->sceneToLoad, "MainMenu");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "IntroSceneExit names no scene of the build"));
}

TEST_F(IntroSceneTest, WithoutIntroDataTheIntroStillEnds)
{
    // With no skeleton there is no animation whose end could be awaited. The error is logged and
    // the flow carries on to the login scene, within 120 frames where tests that play the
    // animation allow 400.
    LoadTestIntro([](IntroSceneController& controller, IntroSceneExit&) { controller.rigboneDataAsset = nullptr; });
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == ShellScenes::Login; }, 120));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "the intro has no \"intro\" animation"));
    EXPECT_EQ(blocker->held, 0);
}

// The update check, held until the test lets it finish.
class HeldUpdateService final : public PelloMi::UpdateApp::Service::UpdateAppService {
public:
    // Every call returns the task of the one source, so the check stays pending until the test
    // completes that source. The cancellation token is not looked at, and `calls` tells the test
    // that the check has begun.
    engine::Task<> ValidateAppVersionAsync(engine::CancellationToken) override
    {
        ++calls;
        return source.GetTask();
    }
    engine::TaskCompletionSource<> source;
    int calls = 0;
};
class TestUpdateScope final : public PelloMi::UpdateApp::UpdateAppScope {
public:
    // Deriving from the scope lets the test write the base's service member directly, so the held
    // check takes the place of a real one.
    void Use(std::shared_ptr<PelloMi::UpdateApp::Service::UpdateAppService> service) { _updateAppService = std::move(service); }
};

// Holds the version check open to separate two things the normal path does together: freeing the
// screen and leaving for the login scene.
TEST_F(IntroSceneTest, WithForceUpdateTheLoginWaitsForTheCheckAndHasNoFade)
{
    auto service = std::make_shared<HeldUpdateService>();
    // In place before the intro is loaded, so the check the controller starts ends up at the held
    // service.
    engine::SceneObject::Create("Update scope")->AddComponent<TestUpdateScope>()->Use(service);
    LoadTestIntro([](IntroSceneController& controller, IntroSceneExit&) { controller._forceUpdateEnabled = true; });
    ASSERT_TRUE(StepUntil([&] { return service->calls == 1; }, 400));
    EXPECT_EQ(blocker->held, 0) << "the screen is free while the update prompt may show";
    // Sixty more frames with the check still pending must not move the app on; only completing the
    // source does, and then the login scene has ten frames to appear.
    Step(60);
    EXPECT_EQ(ActiveScene(), "TestIntro");
    service->source.TrySetResult();
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == ShellScenes::Login; }, 10));
    EXPECT_EQ(PelloMi::SceneTransition::Registered(), nullptr) << "no fade on this path";
}

// Russian leads to English, and anything else leads to Russian. The German case shows that the
// switch asks whether Russian is current, and does not swap a fixed pair.
TEST_F(IntroSceneTest, SwitchLanguageTogglesRussian)
{
    auto& localization = engine::Localization::Instance();
    for (auto [name, code] : {std::pair{"Russian", "ru"}, std::pair{"English", "en"}, std::pair{"German", "de"}})
        localization.AddTable(name, code, {{"k", "v"}});
    auto* switcher = engine::SceneObject::Create("Switch")->AddComponent<Startup::LanguageService>();
    struct Case {
        const char* from;
        const char* to;
    } cases[] = {{"Russian", "English"}, {"English", "Russian"}, {"German", "Russian"}};
    for (const auto& c : cases) {
        localization.SetCurrentLanguage(c.from);
        switcher->SwitchLanguage();
        EXPECT_EQ(localization.CurrentLanguage(), c.to) << c.from;
    }
}

// ---------------------------------------------------------------- the forced-update button

class RecordingGate final : public ParentalGateMathUtils::ParentalGate {
public:
    // Keeps the success callback instead of running it, so the test chooses the moment the gate is
    // passed. Of the failure callback only its presence is kept; an empty function converts to
    // false.
    void Show(Action onSuccess, Action onFail, bool withAnimation) override
    {
        success = std::move(onSuccess);
        hadFail = bool(onFail);
        animated = withAnimation;
        ++shows;
    }
    Action success;
    bool hadFail = false;
    bool animated = false;
    int shows = 0;
};

// Goes through three states with one popup: no gate, gate shown, gate passed. Only the last may
// add an opened address.
TEST_F(IntroSceneTest, TheStoreOpensOnlyBehindTheGate)
{
    engine::Application::SetIdentifier("app.velmora.kids");
    auto* popup = engine::SceneObject::Create("Force update")->AddComponent<Startup::ForceUpdatePopUp>();
    // Later checks compare with this count, so addresses already in the list don't matter.
    const size_t opened = engine::Application::OpenedUrls().size();
    popup->OnButtonClick();
    EXPECT_EQ(engine::Application::OpenedUrls().size(), opened) << "no gate: nothing opens";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "the parental gate is not available"));

    auto* gate = engine::SceneObject::Create("Gate")->AddComponent<RecordingGate>();
    // The gate was created after the popup and never handed to it, so the popup has to look for
    // one at the time of the click.
    popup->OnButtonClick();
    ASSERT_EQ(gate->shows, 1);
    EXPECT_TRUE(gate->animated);
    EXPECT_FALSE(gate->hadFail);
    EXPECT_EQ(engine::Application::OpenedUrls().size(), opened);
    // Stands for a right answer. The link is built from the identifier set at the top, on the
    // Android platform the fixture chose.
    gate->success();
    ASSERT_EQ(engine::Application::OpenedUrls().size(), opened + 1);
    EXPECT_EQ(engine::Application::OpenedUrls().back(), "market://details?id=app.velmora.kids");
}

TEST_F(IntroSceneTest, StoreLinksByPlatformAndStore)
{
    using engine::RuntimePlatform;
    using PelloMi::Utils::Environment::Store;
    // The editor flag swaps an app scheme for the https page of the same store. Google Play and
    // Amazon links take the identifier "app.id", Apple links take the number "123", and a platform
    // without a store yields an empty link.
    struct Case {
        RuntimePlatform platform;
        Store store;
        bool editor;
        const char* link;
    } cases[] = {
        {RuntimePlatform::Android, Store::STORE_GOOGLE_PLAY, false, "market://details?id=app.id"},
        {RuntimePlatform::Android, Store::STORE_GOOGLE_PLAY, true, "https://play.google.com/store/apps/details?id=app.id"},
        {RuntimePlatform::Android, Store::STORE_AMAZON, false, "amzn://apps/android?p=app.id"},
        {RuntimePlatform::IPhonePlayer, Store::STORE_APPLE, false, "itms-apps://itunes.apple.com/app/id123"},
        {RuntimePlatform::IPhonePlayer, Store::STORE_APPLE, true, "https://apps.apple.com/app/id123"},
        {RuntimePlatform::LinuxPlayer, Store::STORE_GOOGLE_PLAY, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Startup::ForceUpdatePopUp::StoreLink(c.platform, c.store, c.editor, "app.id", "123"), c.link) << c.link;
    // 1500 / 1000 = 1.5, so a kilobyte is 1000 bytes here; dividing by 1024 would give about 1.46.
    EXPECT_EQ(IntroSceneController::BToKb(1500), 1.5f);
}

} // namespace

// ---------------------------------------------------------------- what the app shows

// Distinct colours of a frame, counted up to `enough`.
size_t Colours(const engine::RenderTexture& frame, size_t enough = 64)
{
    // Looks at every seventh pixel in both directions: a frame of 1080 by 1920 gives 155 * 275 =
    // 42625 samples instead of about two million. Both loops stop once `enough` colours are found,
    // so the result never exceeds that number.
    std::set<uint32_t> seen;
    for (int y = 0; y < frame.Height() && seen.size() < enough; y += 7)
        for (int x = 0; x < frame.Width() && seen.size() < enough; x += 7) {
            auto c = frame.Texel(x, y);
            // Packs the four channels into one key for the set. Each is widened before its shift,
            // because a plain int would overflow for a red of 128 or more at 24 bits. Red 200 with
            // alpha 255 becomes 0xC80000FF.
            seen.insert(uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a);
        }
    return seen.size();
}

std::vector<engine::Color32> Sample(const engine::RenderTexture& frame)
{
    // Uses a fixed reading order, row by row, so two frames of the same size can be compared
    // element by element.
    std::vector<engine::Color32> out;
    for (int y = 0; y < frame.Height(); y += 7)
        for (int x = 0; x < frame.Width(); x += 7) out.push_back(frame.Texel(x, y));
    return out;
}

// Takes three pictures, at frames 30 and 200 of the intro and then of the login scene, and keeps
// samples of each. It also checks where things lie on the screen, and at the end that the whole
// run logged no error.
TEST_F(IntroSceneTest, TheIntroDrawsItsLogoAndTheLoginSceneItsBackground)
{
    // The types the packed blueprints name, as the app registers them.
    engine::RegisterUi(engine->GetRegistry());
    PelloMi::RegisterInterfaceKitTypes(engine->GetRegistry());
    engine::InstallRenderHooks();
    // Set before the intro is loaded, because the requests of the start go to this host.
    PelloMi::ServiceAddresses::SetHost(services->BaseUrl());
    engine::SceneManager::LoadScene(ShellScenes::Intro);
    const auto shots = engine::testing::BinaryDir() / "screenshots";
    std::vector<std::vector<engine::Color32>> frames;
    // The picture is saved before its colours are judged, so a failing run leaves it to look at.
    // The samples are appended in order, which the comparisons of `frames` by index at the end
    // rely on.
    auto shoot = [&](const std::string& name) {
        auto screen = engine::SoftwareRenderer::Get().RenderFrame();
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(shots / ("intro-" + name + ".png")));
        EXPECT_GT(Colours(*screen), 16u) << name << " is more than a flat colour";
        frames.push_back(Sample(*screen));
        return screen;
    };
    // The intro plays on game time from its first frame; the waits on the version check and the
    // scene change are bounded by game time only (slow answers on a loaded machine never run them out).
    ASSERT_TRUE(engine::test::StepUntilServed(*engine, [&] { return ActiveScene() == ShellScenes::Intro && Controller(); }, 60));
    int frame = 0;
    for (int at : {30, 200}) {
        // `at` counts from the first intro frame, so only the difference is stepped: 30 frames,
        // then 170 more to reach 200.
        Step(at - frame);
        frame = at;
        ASSERT_EQ(ActiveScene(), ShellScenes::Intro) << "frame " << at;
        // The logo and the stars in the middle of the screen.
        auto screen = shoot(std::to_string(at));
        // The middle half in each direction: a screen of 1000 by 800 gives the rectangle at 250,
        // 200 with size 500 by 400.
        const int w = screen->Width(), h = screen->Height();
        EXPECT_TRUE(engine::testing::Shows(*screen, engine::RectInt{w / 4, h / 4, w / 2, h / 2}, "the logo")) << "frame " << at;
    }
    // Then the login scene's first button, once the fade has cleared.
    const char* start = "LoginCanvas/Column/Screens/WelcomeScreen/GetStarted";
    ASSERT_TRUE(engine::test::StepUntilServed(
        *engine,
        [&] {
            // Ready means that the login scene is active, its button exists, input is free and the
            // overlay is fully clear. The transition may already be gone by then, so a null one
            // counts as finished.
            auto* transition = PelloMi::SceneTransition::Registered();
            auto* overlay = transition ? transition->imageForTransition() : nullptr;
            return ActiveScene() == ShellScenes::Login && engine::SceneObject::Find(start) &&
                   (!transition || !transition->IsInputBlocked()) && (!overlay || overlay->Color().a <= 0);
        },
        900));
    // On a phone the login scene is laid out for portrait and turns the screen: the device turns
    // as a held phone does, and the shot waits for the turned layout.
    auto* turner = LoginScreenOrientationManager::Instance();
    ASSERT_TRUE(turner);
    // Only a portrait default turns the screen. Otherwise the current size is set again, and the
    // later checks use that same rectangle.
    const engine::RectInt held = turner->DefaultOrientation() == LoginScreenOrientationManager::Orientation::Portrait
                                     ? engine::RectInt{0, 0, 1080, 1920}
                                     : engine::RectInt{0, 0, engine::Screen::Width(), engine::Screen::Height()};
    engine::Screen::SetResolution(held.width, held.height);
    const char* panel = "LoginCanvas/Column/Screens/WelcomeScreen";
    ASSERT_TRUE(engine::test::StepUntilServed(
        *engine,
        [&] {
            auto* transition = PelloMi::SceneTransition::Registered();
            auto* overlay = transition ? transition->imageForTransition() : nullptr;
            if (overlay && overlay->Color().a > 0) return false; // the turn happens behind the white fade
            auto* shown = engine::SceneObject::Find(panel);
            auto* group = shown ? shown->GetComponent<engine::CanvasGroup>() : nullptr;
            if (group && group->Alpha() < 0.99f) return false; // still fading in
            const auto rect = engine::testing::ScreenRectOf(shown, false);
            // While the panel has no rectangle, or lies partly off the turned screen, this is
            // false and the wait goes on.
            return rect && engine::testing::Inside(*rect, held);
        },
        300))
        << "the welcome panel never came to lie on the turned screen";
    Step(30);
    auto login = shoot("login");
    EXPECT_TRUE(engine::testing::Shows(*login, start));
    for (const char* path : {panel, start}) {
        const auto rect = engine::testing::ScreenRectOf(engine::SceneObject::Find(path));
        ASSERT_TRUE(rect) << path;
        EXPECT_TRUE(engine::testing::Inside(*rect, held, path)) << "not cut by the screen's edge";
    }
    EXPECT_EQ(ActiveScene(), ShellScenes::Login);
    EXPECT_NE(frames[0], frames[1]) << "the logo has grown and the stars come out";
    EXPECT_NE(frames[1], frames[2]) << "the login scene replaced the intro";
    // Looks at the whole log, so an error from any earlier stage, such as loading the scenes,
    // fails the test here with its own message.
    for (const auto& entry : log->Entries())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

// ---------------------------------------------------------------- the core engine API

class ChosenProfile final : public IUserProfilesService {
public:
    // An unset avatar stands for no chosen child, so the test moves between the two states by
    // writing one field of the same profile.
    std::shared_ptr<Profile> Current() const override { return profile->avatar ? profile : nullptr; }
    const std::vector<std::shared_ptr<Profile>>& Profiles() const override { return profiles; }
    bool IsLocalMode() const override { return true; }
    // These tasks are complete when returned and report false, so a caller gets its answer without
    // waiting.
    engine::Task<bool> CreateProfileAsync(std::string, std::string, std::string) override { return engine::FromResult(false); }
    engine::Task<bool> TryMigrateLocalProfilesAsync() override { return engine::FromResult(false); }
    engine::Task<bool> UpdateProfileAsync(std::string, std::string, std::string, std::string) override
    {
        return engine::FromResult(false);
    }
    engine::Task<bool> DeleteProfileAsync(std::string) override { return engine::FromResult(false); }
    engine::Task<bool> DownloadProfilesAsync() override { return engine::FromResult(false); }
    ProfileStats GetStats(const std::string&) override { return {}; }
    void LoadProfiles(const std::optional<std::vector<Profile>>&) override {}
    void MigrateProfilesToLocal() override {}
    void AddProfile(std::shared_ptr<Profile>) override {}
    void SelectProfile(const std::string&) override {}
    void ClearLocalProfiles() override {}
    void Load() override {}
    void Save() override {}

    std::shared_ptr<Profile> profile = std::make_shared<Profile>();
    std::vector<std::shared_ptr<Profile>> profiles;
};

// Unlike IntroSceneTest it registers no shell and starts no local services, so a test installs the
// bindings it needs itself.
class CoreEngineAPITest : public engine::test::EngineTest {};

TEST_F(CoreEngineAPITest, OneInstanceIsMadeInjectedAndKeptAcrossSceneLoads)
{
    auto profiles = std::make_shared<ChosenProfile>();
    auto avatars = std::make_shared<AvatarDatabase>();
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    auto round = engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4));
    avatars->avatars.push_back({"wenbrook", round, nullptr, nullptr});
    engine::di::ProjectContext::Get().AddInstaller([&](engine::di::Container& c) {
        c.Bind<IUserProfilesService>().FromInstance(profiles);
        c.Bind<AvatarDatabase>().FromInstance(avatars);
    });
    // The order matters: installer first, then the build, then the first call of Instance(),
    // because the object gets its services when it is made. The installer's references to local
    // variables are used during this call.
    engine::di::ProjectContext::Get().Build();
    engine->GetRegistry().RegisterScene("Next", [](engine::Scene&) {});

    auto* api = PelloMi::CoreEngineAPI::Instance();
    ASSERT_NE(api, nullptr);
    EXPECT_EQ(api->GetSceneObject()->Name(), "PelloMi.CoreEngineAPI (Singleton)");
    EXPECT_EQ(api->GetUserAvatar(), nullptr) << "no child chosen";
    profiles->profile->avatar = "wenbrook";
    // The lookup goes from the profile's avatar name to the database entry and from there to the
    // texture behind its round sprite, so the very same texture object is expected.
    EXPECT_EQ(api->GetUserAvatar(), texture);
    // A name that is not in the database gives null; no other avatar takes its place.
    profiles->profile->avatar = "unknown";
    EXPECT_EQ(api->GetUserAvatar(), nullptr);
    EXPECT_EQ(api->GetLocalizationDatabase(), "");

    engine::SceneManager::LoadScene("Next");
    Step(2);
    // The same pointer and a count of one are both needed: the first shows that the object
    // survived the load, the second that no further one was made beside it.
    EXPECT_EQ(PelloMi::CoreEngineAPI::Instance(), api);
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<PelloMi::CoreEngineAPI>().size(), 1u);
}

TEST_F(CoreEngineAPITest, NoneIsGivenOnceTheAppQuitsOrTheInstanceIsGone)
{
    const char* warning = "[Singleton] Instance 'PelloMi.CoreEngineAPI' already destroyed. Returning null.";
    auto* api = PelloMi::CoreEngineAPI::Instance();
    ASSERT_NE(api, nullptr);
    engine::Object::Destroy(api->GetSceneObject());
    // Destroy takes effect as the frame is processed, so one step has to pass before the instance
    // counts as gone.
    Step(1);
    EXPECT_EQ(PelloMi::CoreEngineAPI::Instance(), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, warning));

    // The restart clears the memory of the destroyed instance. Without it the quitting case below
    // would start from null and prove nothing.
    RestartEngine();
    ASSERT_NE(PelloMi::CoreEngineAPI::Instance(), nullptr) << "a new run of the app";
    engine::Application::Quit();
    EXPECT_EQ(PelloMi::CoreEngineAPI::Instance(), nullptr);
}
