/*
 * Exercises two shell services through global engine state. The maintenance tests add and remove
 * string tags on a service resolved from a small container, then read what it did to the time
 * scale, the audio pause, the log and the panel in the scene. The panel is loaded at the first
 * request, so the resource root and the component registry have to be ready before a tag is added.
 * The internet tests set the reachability by hand and check how it maps to a network type, and
 * that the offline alert, guarded by a static flag, opens once however many containers are built.
 */
#include "shell/services/InternetManager.h"
#include "shell/services/MaintenanceMode.h"
#include "shell/services/NoInternetNotifier.h"
#include "shell/services/ScreenOrientationService.h"
#include "shell/services/TimeScaleController.h"
#include "shell/startup/RegisterShell.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/platform/ScreenSettings.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/TreePaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/media/UiModule.h"

using namespace Velmora;
using Velmora::Internet::ITimeScaleController;
using Velmora::Internet::TimeScaleController;

namespace {

// Builds the maintenance service the way a container would, with a real clock component and a real
// orientation service, so the tests see their combined effect and not that of fakes.
class MaintenanceModeTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The panel is the packed blueprint, made of interface and shell components.
        engine::RegisterUi(engine->GetRegistry());
        RegisterShell(engine->GetRegistry());
        // The missing-blueprint test replaces this root after set-up; that works because the panel
        // is loaded on request and not while the container is built.
        engine::Resources::SetRootPath(engine::testing::BinaryDir() / "resources");
        auto* clockObject = engine::SceneObject::Create("[Time Scale Controller]");
        // One test loads a scene in Single mode while maintenance is on. The container refers to
        // this component by instance, so its object has to outlive the scene it was made in.
        engine::Object::KeepAcrossSceneLoads(clockObject);
        clock = clockObject->AddComponent<TimeScaleController>();
        container = std::make_unique<engine::di::Container>();
        container->Bind<ITimeScaleController>().FromInstance(*clock);
        // A maintenance request also turns the screen to landscape, as the first test reads from
        // the log, so an orientation service is bound beside the mode.
        container->BindInterfacesTo<ScreenOrientationService>().AsSingle();
        container->BindInterfacesTo<MaintenanceMode>().AsSingle();
        container->Build();
        maintenance = container->Resolve<IMaintenanceMode>();
    }
    void TearDown() override
    {
        // The fixture's own handle goes first, then the container, and the engine last, so the
        // services end while the engine they act on is still up.
        maintenance.reset();
        container.reset();
        EngineTest::TearDown();
    }
    // Counts the panels found in the scene rather than asking the service, so a duplicate or
    // leftover panel that the service no longer points to still shows up.
    static int Panels() { return int(engine::SceneObject::FindObjectsOfType<MaintenancePanel>(true).size()); }
    // The cast is unchecked and holds because the container binds the interface to
    // MaintenanceMode. The result is null when the panel could not be loaded and after the last
    // tag is removed.
    MaintenancePanel* Panel() { return static_cast<MaintenanceMode&>(*maintenance).Panel(); }

    TimeScaleController* clock = nullptr;
    std::unique_ptr<engine::di::Container> container;
    std::shared_ptr<IMaintenanceMode> maintenance;
};

TEST_F(MaintenanceModeTest, TheFirstRequestShowsThePanelAndStopsTheApp)
{
    maintenance->AddEnableRequest("LoginService");
    EXPECT_TRUE(maintenance->IsEnabled());
    EXPECT_TRUE(log->Contains("LoadAndShowPanel Maintenance"));
    EXPECT_TRUE(log->Contains("[ScreenOrientationService] set LANDSCAPE"));
    EXPECT_TRUE(engine::AudioListener::Pause());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->GetSceneObject()->ActiveSelf());

    // Maintenance is already on, so neither a new tag nor a repeated one may load the panel again:
    // one panel and one log line remain after three requests.
    maintenance->AddEnableRequest("SaveUserData");
    maintenance->AddEnableRequest("LoginService");
    EXPECT_EQ(Panels(), 1) << "no second panel";
    EXPECT_EQ(log->Count("LoadAndShowPanel Maintenance"), 1);
}

TEST_F(MaintenanceModeTest, ThePanelFadesInOnRealTimeWhileTheClockIsStopped)
{
    maintenance->AddEnableRequest("TabAccount");
    ASSERT_NE(Panel(), nullptr);
    auto group = Panel()->_canvasGroup;
    EXPECT_EQ(group->Alpha(), 0);
    // At 60 frames a second, 15 frames are 0.25 s, half of the 0.5 s fade. The wide bounds only
    // ask that the fade is under way, whatever its curve.
    Step(15);
    EXPECT_GT(group->Alpha(), 0.2f);
    EXPECT_LT(group->Alpha(), 0.99f);
    // This makes 31 frames in all, one more than the 30 that 0.5 s takes.
    Step(16);
    EXPECT_FLOAT_EQ(group->Alpha(), 1) << "0.5 s of real time, though the time scale is 0";
    EXPECT_EQ(engine::Time::TimeScale(), 0);
}

TEST_F(MaintenanceModeTest, ThePanelStaysOverSceneLoadsAndItsButtonQuits)
{
    maintenance->AddEnableRequest("CheckSessions");
    // Single mode replaces the loaded scene, so a panel that belonged to the old scene would be
    // gone after these two frames.
    engine::SceneManager::LoadSceneFromBuilder("MainMenu", [](engine::Scene&) {}, engine::LoadSceneMode::Single);
    Step(2);
    ASSERT_NE(Panel(), nullptr);
    Panel()->_closeAppButton->OnClick().Invoke();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(MaintenanceModeTest, RemovingTheLastTagTakesThePanelDownAndRestartsTheClock)
{
    maintenance->AddEnableRequest("A");
    maintenance->AddEnableRequest("A");
    maintenance->AddEnableRequest("B");
    // The unload count is kept as a baseline, so the later check measures just what taking the
    // panel down adds.
    int unloads = engine::Resources::UnloadCount();
    // Tags form a set: A, A, B leaves {A, B}. Removing B leaves {A}, removing the unknown Nobody
    // changes nothing, and one removal of A empties the set, which ends maintenance.
    maintenance->RemoveEnableReqest("B");
    maintenance->RemoveEnableReqest("Nobody");
    EXPECT_TRUE(maintenance->IsEnabled());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    maintenance->RemoveEnableReqest("A");
    EXPECT_FALSE(maintenance->IsEnabled()) << "one removal releases a tag added twice";
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(engine::Resources::UnloadCount(), unloads + 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_TRUE(engine::AudioListener::Pause()) << "the audio pause is not undone";
    // The service drops its pointer at once, but the scene is searched only after a frame, which
    // gives the destruction time to finish.
    Step(1);
    EXPECT_EQ(Panels(), 0);
}

TEST_F(MaintenanceModeTest, ASystemPauseDuringMaintenanceKeepsTheClockStopped)
{
    maintenance->AddEnableRequest("UserProfilesService");
    // Coming back from a system pause must not set the time scale to 1 while a tag is still held.
    engine::Application::SimulatePause(true);
    engine::Application::SimulatePause(false);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
}

TEST_F(MaintenanceModeTest, ThePanelIsThePackedBlueprint)
{
    engine::InstallRenderHooks();
    maintenance->AddEnableRequest("LoginService");
    ASSERT_NE(Panel(), nullptr);
    auto* root = Panel()->GetSceneObject();
    EXPECT_EQ(root->Name(), "MaintenancePanel(Clone)");
    auto* close = root->GetTransform()->Find("Card/CloseAppButton");
    ASSERT_NE(close, nullptr);
    // The panel's fields have to point at components inside this clone's own tree, so each is
    // compared with the component found by walking the tree.
    EXPECT_EQ(Panel()->_closeAppButton.Get(), close->GetSceneObject()->GetComponent<engine::Button>());
    EXPECT_EQ(Panel()->_canvasGroup.Get(), root->GetComponent<engine::CanvasGroup>());
    // The fade takes 30 frames, so after 40 the panel is opaque and the colours below are not
    // blended with what lies behind.
    Step(40);
    auto screen = engine::SoftwareRenderer::Get().RenderFrame();
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                               "maintenance-panel.png"));
    EXPECT_TRUE(engine::testing::Shows(*screen, close->GetSceneObject()));
    // The title and the close button's caption read on their colours.
    for (const char* text : {"Card/Title", "Card/CloseAppButton"}) {
        auto* part = root->GetTransform()->Find(text);
        ASSERT_NE(part, nullptr) << text;
        auto rect = engine::testing::ScreenRectOf(part->GetSceneObject());
        // Stops here when the part has no rectangle on screen, since the next line dereferences
        // the optional.
        ASSERT_TRUE(rect.has_value()) << text;
        EXPECT_TRUE(engine::testing::Reads(*screen, *rect, 3.0f, text));
    }
    // The card's colour in the middle of the screen, over the panel's light background.
    auto middle = screen->Texel(screen->Width() / 2, screen->Height() / 2 + 200);
    // Strong red with weaker blue marks the card, and bounds instead of exact values leave room
    // for small differences in drawing.
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.b, 160);
    for (const auto& entry : log->Entries())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

TEST_F(MaintenanceModeTest, AMissingBlueprintIsReportedAndMaintenanceStillHolds)
{
    // From this folder the panel cannot be loaded. The request must still take effect without it:
    // the error is logged and the clock stops.
    engine::Resources::SetRootPath(dataDir);
    maintenance->AddEnableRequest("LoginService");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Maintenance panel blueprint missing or broken: UI/MaintenancePanel"));
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
}

TEST_F(MaintenanceModeTest, ABrokenBlueprintIsReportedAndMaintenanceStillHolds)
{
    auto& mode = static_cast<MaintenanceMode&>(*maintenance);
    // The factory succeeds but its object carries no MaintenancePanel, so the failure comes after
    // the instance exists. The service has to report it with the same message and also destroy the
    // instance.
    mode.SetPanelBlueprint([] { return engine::SceneObject::Create("NotAPanel"); });
    maintenance->AddEnableRequest("LoginService");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Maintenance panel blueprint missing or broken: UI/MaintenancePanel"));
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(maintenance->IsEnabled());
    Step(1);
    EXPECT_EQ(engine::SceneObject::Find("NotAPanel"), nullptr) << "the broken instance is not left behind";
}

class InternetTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The notified flag is static and outlives each test, so without this reset the result
        // would depend on which tests ran earlier in the process.
        Internet::NoInternetNotifier::ResetNotified();
    }
};

TEST_F(InternetTest, ReachabilityMapsToTheNetworkType)
{
    using engine::NetworkReachability;
    struct Case {
        NetworkReachability reachability;
        NetworkTypes type;
        bool working;
    } cases[] = {{NetworkReachability::NotReachable, NetworkTypes::None, false},
                 {NetworkReachability::ReachableViaCarrierDataNetwork, NetworkTypes::Mobile, true},
                 {NetworkReachability::ReachableViaLocalAreaNetwork, NetworkTypes::WiFi, true}};
    // One manager serves all the cases, so the reachability has to be read at each call and not
    // kept from construction.
    InternetManager manager;
    for (auto c : cases) {
        engine::Application::SetInternetReachability(c.reachability);
        EXPECT_EQ(manager.NetworkType(), c.type);
        EXPECT_EQ(manager.IsInternetWorking(), c.working);
    }
}

TEST_F(InternetTest, TheOfflineAlertIsShownOncePerProcess)
{
    auto manager = std::make_shared<InternetManager>();
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Starting online must leave the flag clear, or a later offline start in the same process
    // would show no alert.
    Internet::NoInternetNotifier(manager).Initialize();
    EXPECT_TRUE(engine::NativeDialogs::Desktop().History().empty());
    EXPECT_FALSE(Internet::NoInternetNotifier::IsNotified()) << "an online set-up does not use up the alert";

    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Each round builds a fresh notifier, and NonLazy makes Build create it though nothing
    // resolves it. The first round opens the alert and sets the static flag, so the other two stay
    // silent and the history holds one entry.
    for (int i = 0; i < 3; ++i) {
        engine::di::Container container;
        container.Bind<IInternetManager>().FromInstance(manager);
        container.Bind<Internet::NoInternetNotifier>().To<Internet::NoInternetNotifier>().AsSingle().NonLazy();
        container.Build();
    }
    auto& history = engine::NativeDialogs::Desktop().History();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].title, "You're offline");
    EXPECT_EQ(history[0].message,
              "An internet connection is required for full functionality.\nPlease connect to the internet.");
    EXPECT_EQ(history[0].buttons, std::vector<std::string>{"OK"});
    engine::NativeDialogs::Answer(0);
    Step(1); // a press with no callback is fine
}

} // namespace
