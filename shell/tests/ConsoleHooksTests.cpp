/*
 * Checks the debug console's variables and actions together with the handlers, toggles and screens
 * tied to them. A handler sets its variable's starting value when constructed, begins to listen in
 * Initialize and stops on Dispose or destruction; in between, a console change reaches the
 * settings or service it holds. Small fakes replace the services and record their calls. The
 * variables are static and shared by the tests, so the fixture puts them back to their defaults
 * around each test.
 */
#include "shell/userdata/SaveUserData.h"
#include "shell/debug/AlternativeApiUrlToggle.h"
#include "shell/debug/AlternativeURLHandler.h"
#include "shell/debug/BootSceneController.h"
#include "shell/debug/DebugConsoleActions.h"
#include "shell/debug/DebugConsoleController.h"
#include "shell/debug/DebugConsoleDebugService.h"
#include "shell/debug/DebugToolsInstaller.h"
#include "shell/debug/DebugVariables.h"
#include "shell/debug/DevModeHandler.h"
#include "shell/debug/DevModeToggle.h"
#include "shell/debug/MaintenanceModeHandler.h"
#include "shell/debug/MaintenanceModeToggle.h"
#include "shell/debug/ServiceVariableHandlers.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/platform/DeveloperConsole.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/EngineTest.h"
#include "engine/core/Scene.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <fstream>

using namespace Velmora;
using namespace Velmora::Debug;
using namespace Velmora::DebugConsole;
using namespace Velmora::DebugConsole::VariableHandlers;
using Velmora::Debugging::ApiMaintenanceModeBase_Config;

namespace {

// ResetVariables walks this list, so a new variable has to be added here or its value will leak
// from one test into the next.
engine::ConsoleBoolVariable* const kAll[] = {
    &DebugVariables::IsDevMode,           &DebugVariables::UseAlternativeURL,
    &DebugVariables::IsMainenanceMode,    &DebugVariables::IsUseTransitionScene,
    &DebugVariables::IsLowFPSMode,        &DebugVariables::IsFakeCPULoadOn,
    &DebugVariables::InitializeMenuFactoriesAndServices, &DebugVariables::DontUsePhoneTag,
};

// The handlers are templates over the service type, so a fake needs no base class, just a method
// with the name the handler calls.
struct FakeSceneLoader {
    std::vector<bool> calls;
    void SetUseTransitionScene(bool value) { calls.push_back(value); }
};
struct FakePerformance {
    std::vector<int> frameRates;
    std::vector<bool> loads;
    void SetTargetFrameRate(int fps) { frameRates.push_back(fps); }
    void SetFakeCPULoad(bool on) { loads.push_back(on); }
};
struct FakeMenuInstaller {
    // A static flag that the fixture does not reset, so a test that turns it on has to turn it off
    // again.
    static inline bool DontInitializeFactories = false;
};
struct FakeRateUs {
    // A plain pointer that owns nothing. Null stands for an app without a rate prompt.
    static inline FakeRateUs* instance = nullptr;
    static FakeRateUs* Instance() { return instance; }
    std::vector<bool> shown;
    void ShowRateUsPopup(bool isCounter) { shown.push_back(isCounter); }
};

class ConsoleHooksTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Resetting here as well as in TearDown gives the test default values whatever ran before
        // it.
        ResetVariables();
        settings = std::make_shared<AppSettings>();
    }
    void TearDown() override
    {
        // Done before the base class tears the engine down.
        ResetVariables();
        EngineTest::TearDown();
    }
    static void ResetVariables()
    {
        for (auto* v : kAll) v->SetBool(v->DefaultValue());
    }
    static engine::DeveloperConsole& Console() { return engine::DeveloperConsole::Default(); }

    // Made anew for each test and handed to handlers, so a test can read straight from it what a
    // console change did.
    std::shared_ptr<AppSettings> settings;
};

// The console finds a variable by its exact text, spelling included, so renaming one breaks both
// this table and the SetVariable calls below.
TEST_F(ConsoleHooksTest, TheVariablesAreListedWithTheirNamesAndDefaults)
{
    struct Case {
        const char* name;
        bool defaultValue;
    } cases[] = {{"Dev mode", false},
                 {"Use alternative url", false},
                 {"Maintenance mode", false},
                 {"Use Transition scene", true},
                 {"Low FPS mode", false},
                 {"Fake CPU Load On", false},
                 {"Initialize menu factories and services", true},
                 {"UI Test fix: don't user phone tag", false}};
    for (auto& c : cases) {
        auto* variable = Console().FindVariable(c.name);
        ASSERT_NE(variable, nullptr) << c.name;
        EXPECT_EQ(variable->DefaultValue(), c.defaultValue) << c.name;
        EXPECT_EQ(variable->Flags(), 0);
    }
}

TEST_F(ConsoleHooksTest, DevModeStartsFromTheStoredValueAndStoresChanges)
{
    // Must come before the handler is made, because its constructor reads the stored value.
    engine::Preferences::SetInt("DEV", 1);
    DevModeHandler handler(settings);
    EXPECT_TRUE(DebugVariables::IsDevMode.BoolValue()) << "the variable shows the stored value";
    EXPECT_TRUE(settings->_developmentMode);
    handler.Initialize();
    Console().SetVariable("Dev mode", false);
    EXPECT_FALSE(settings->_developmentMode);
    // The fallback -1 tells a stored 0 apart from a key that was not written.
    EXPECT_EQ(engine::Preferences::GetInt("DEV", -1), 0);
    Console().SetVariable("Dev mode", true);
    EXPECT_EQ(engine::Preferences::GetInt("DEV", -1), 1);
}

TEST_F(ConsoleHooksTest, HandlersApplyTheirVariables)
{
    AlternativeURLHandler url(settings);
    auto performance = std::make_shared<FakePerformance>();
    LowFPSModeHandlerOf<FakePerformance> lowFps(performance);
    // Shares one fake with the frame-rate handler. The separate lists show which variable caused
    // which call.
    PerformanceBenchmarkModeHandlerOf<FakePerformance> benchmark(performance);
    MenuFacttoriesAndServicesHandlerOf<FakeMenuInstaller> menu;
    for (DebugVariableHandlerBase* h : std::initializer_list<DebugVariableHandlerBase*>{&url, &lowFps, &benchmark, &menu})
        h->Initialize();

    Console().SetVariable("Use alternative url", true);
    EXPECT_TRUE(settings->_alternativeApiUrl);
    Console().SetVariable("Low FPS mode", true);
    Console().SetVariable("Low FPS mode", false);
    EXPECT_EQ(performance->frameRates, (std::vector<int>{5, 60})) << "off means 60, whatever it was";
    Console().SetVariable("Fake CPU Load On", true);
    EXPECT_EQ(performance->loads, std::vector<bool>{true});
    Console().SetVariable("Initialize menu factories and services", false);
    // The flag has the opposite sense of the variable: switching initialisation off sets it to
    // true.
    EXPECT_TRUE(FakeMenuInstaller::DontInitializeFactories);
    Console().SetVariable("Initialize menu factories and services", true);
    EXPECT_FALSE(FakeMenuInstaller::DontInitializeFactories);
}

TEST_F(ConsoleHooksTest, ValuesSetWhileConstructingDoNotReachTheService)
{
    // Starting from false makes the constructor's switch to true a real change, one that would be
    // reported if the handler were already listening.
    DebugVariables::IsUseTransitionScene.SetBool(false);
    auto loader = std::make_shared<FakeSceneLoader>();
    UseTransitionSceneHandlerOf<FakeSceneLoader> handler(loader);
    EXPECT_TRUE(DebugVariables::IsUseTransitionScene.BoolValue()) << "set on when made";
    handler.Initialize();
    EXPECT_TRUE(loader->calls.empty());
    Console().SetVariable("Use Transition scene", false);
    EXPECT_EQ(loader->calls, std::vector<bool>{false});
}

TEST_F(ConsoleHooksTest, TheDebugServiceStartsAndStopsItsHandlersAndTwiceStartedCountsOnce)
{
    auto performance = std::make_shared<FakePerformance>();
    auto lowFps = std::make_shared<LowFPSModeHandlerOf<FakePerformance>>(performance);
    auto benchmark = std::make_shared<PerformanceBenchmarkModeHandlerOf<FakePerformance>>(performance);
    DebugConsoleDebugService service({lowFps, benchmark});
    // With this and the service's own Initialize the handler is started twice. A second
    // subscription would record {5, 5} for one change instead of {5}.
    lowFps->Initialize(); // the container started it as well
    service.Initialize();
    Console().SetVariable("Low FPS mode", true);
    Console().SetVariable("Fake CPU Load On", true);
    EXPECT_EQ(performance->frameRates, std::vector<int>{5});
    EXPECT_EQ(performance->loads, std::vector<bool>{true});
    service.Dispose();
    // A handler still listening would add 60 as a second entry.
    Console().SetVariable("Low FPS mode", false);
    EXPECT_EQ(performance->frameRates.size(), 1u) << "disposed handlers no longer apply changes";
}

// The handler goes out of scope without Dispose. Its destructor must unsubscribe, or the change
// below would call into a destroyed object.
TEST_F(ConsoleHooksTest, AHandlerGoneWithoutDisposeLeavesNoCallback)
{
    auto performance = std::make_shared<FakePerformance>();
    {
        LowFPSModeHandlerOf<FakePerformance> handler(performance);
        handler.Initialize();
    }
    Console().SetVariable("Low FPS mode", true);
    EXPECT_TRUE(performance->frameRates.empty());
}

TEST_F(ConsoleHooksTest, TheMaintenanceVariableDrivesTheDecoratorSwitchWhenBound)
{
    auto config = std::make_shared<ApiMaintenanceModeBase_Config>();
    MaintenanceModeHandler handler(config);
    handler.Initialize();
    Console().SetVariable("Maintenance mode", true);
    EXPECT_TRUE(config->ForceMaintananceModeOn());

    // A null switch is accepted: this handler may be started and receives the change without
    // acting on it. The first handler is still listening, and it is the one that turns the switch
    // off.
    MaintenanceModeHandler unbound(nullptr);
    unbound.Initialize();
    Console().SetVariable("Maintenance mode", false); // nothing to set on the unbound one
    EXPECT_FALSE(config->ForceMaintananceModeOn());
}

TEST_F(ConsoleHooksTest, TheHandlersAreBuiltByTheContainer)
{
    engine::di::Container container;
    container.BindInstance(settings);
    auto config = std::make_shared<ApiMaintenanceModeBase_Config>();
    container.BindInstance(config);
    container.Bind<DebugVariableHandlerBase>().To<DevModeHandler>().AsSingle();
    // A second binding under the same base type. The service takes a list of handlers and receives
    // both.
    container.Bind<DebugVariableHandlerBase>().To<MaintenanceModeHandler>().AsSingle();
    // Nothing in this test resolves the service, so NonLazy is what gets it created during Build
    // and its handlers started.
    container.Bind<DebugConsoleDebugService>().To<DebugConsoleDebugService>().AsSingle().NonLazy();
    container.Build();
    Console().SetVariable("Maintenance mode", true);
    Console().SetVariable("Dev mode", true);
    EXPECT_TRUE(config->ForceMaintananceModeOn());
    EXPECT_TRUE(settings->_developmentMode);
    container.Dispose();
    Console().SetVariable("Maintenance mode", false);
    // Still true because disposing the container stopped the handlers, so the last change no
    // longer reaches the switch.
    EXPECT_TRUE(config->ForceMaintananceModeOn());
}

TEST_F(ConsoleHooksTest, ResetDataAndCloseAppClearsEverything)
{
    engine::Preferences::SetFloat("MusicVolume", 0.3f);
    engine::Preferences::SetInt("RateUsDialogue_Score", 4);
    // Written out first, so the action has stored preferences to clear and not just values in
    // memory.
    engine::Preferences::Save();
    auto folder = engine::Application::PersistentDataPath();
    std::ofstream(folder / "localdata.json") << "{}";
    std::ofstream(folder / "userdata.json") << "{}";
    {
        // The action exists between Initialize and Dispose, which the two HasAction checks confirm
        // on either side.
        DebugConsoleCommonActions actions(std::make_shared<SaveUserData>());
        actions.Initialize();
        EXPECT_TRUE(Console().HasAction("Reset data and close app"));
        EXPECT_TRUE(Console().RunAction("Reset data and close app"));
        actions.Dispose();
        EXPECT_FALSE(Console().HasAction("Reset data and close app"));
    }
    EXPECT_FALSE(engine::Preferences::HasKey("MusicVolume"));
    EXPECT_FALSE(engine::Preferences::HasKey("RateUsDialogue_Score"));
    EXPECT_FALSE(std::filesystem::exists(folder / "localdata.json"));
    EXPECT_FALSE(std::filesystem::exists(folder / "userdata.json"));
    // Quitting is only requested, so the process goes on and the checks can run.
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(ConsoleHooksTest, TheDialogAndRateUsActions)
{
    {
        DebugConsoleNativeDialogActions dialog;
        dialog.Initialize();
        ASSERT_TRUE(Console().RunAction("Show test native dialog"));
        auto top = engine::NativeDialogs::Top();
        ASSERT_TRUE(top);
        EXPECT_EQ(top->title, "Test");
        EXPECT_EQ(top->message, "This is a test message");
        EXPECT_EQ(top->buttons, std::vector<std::string>{"Ok"});
    }
    EXPECT_FALSE(Console().HasAction("Show test native dialog")) << "an action goes with its owner";

    DebugConsoleRateUsActionsOf<FakeRateUs> rateUs;
    rateUs.Initialize();
    // RunAction reports that the action was found and run, so it gives true although the handler
    // met a null instance.
    EXPECT_TRUE(Console().RunAction("Try show RateUs")) << "no rate prompt: nothing happens";
    FakeRateUs prompt;
    FakeRateUs::instance = &prompt;
    Console().RunAction("Try show RateUs");
    // The prompt is a local object, so the static pointer is cleared before it can dangle.
    FakeRateUs::instance = nullptr;
    // One call, with isCounter false.
    EXPECT_EQ(prompt.shown, std::vector<bool>{false});
}

class ConsoleTogglesTest : public ConsoleHooksTest {
protected:
    // Puts the toggle on a scene object of its own, so it stays usable when the object of the
    // component under test is destroyed.
    engine::Toggle* MakeToggle()
    {
        return engine::SceneObject::Create("Toggle")->AddComponent<engine::Toggle>();
    }
};

// The handler writes the variable into the switch, and the toggle both follows the switch and
// writes to it. Nothing writes back to the variable, so after the toggle is used the variable can
// stay true while the switch is false.
TEST_F(ConsoleTogglesTest, TheMaintenanceToggleAndVariableMeetOnlyThroughTheSwitch)
{
    auto config = std::make_shared<ApiMaintenanceModeBase_Config>();
    MaintenanceModeHandler handler(config);
    handler.Initialize();
    engine::di::Container container;
    container.BindInstance(config);
    container.Build();
    auto* toggle = MakeToggle();
    auto* obj = engine::SceneObject::Create("MaintenanceToggle");
    auto* component = obj->AddComponent<MaintenanceModeToggle>();
    component->_toggle = toggle;
    // The toggle reference and the switch have to be in place before the first step, when the
    // component starts up and connects them.
    container.InjectSceneObject(obj);
    Step(1);

    Console().SetVariable("Maintenance mode", true);
    EXPECT_TRUE(toggle->IsOn()) << "the variable moves the toggle";
    toggle->SetIsOn(false);
    EXPECT_FALSE(config->ForceMaintananceModeOn()) << "the toggle moves the switch";
    EXPECT_TRUE(DebugVariables::IsMainenanceMode.BoolValue()) << "but not the variable";

    engine::Object::Destroy(obj);
    // Destruction is given a frame to complete before the switch changes again.
    Step(1);
    config->SetForceMaintananceModeOn(true); // the destroyed toggle no longer listens
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(ConsoleTogglesTest, WithoutASwitchTheMaintenanceToggleHides)
{
    auto* obj = engine::SceneObject::Create("MaintenanceToggle");
    // The object is never injected, so the component starts without a switch and turns its whole
    // object off.
    obj->AddComponent<MaintenanceModeToggle>()->_toggle = MakeToggle();
    Step(1);
    EXPECT_FALSE(obj->ActiveSelf());
}

TEST_F(ConsoleTogglesTest, SettingsTogglesShowAndSetTheSettings)
{
    // Set before the component starts, so the toggle has to pick up an existing true and not
    // merely its own default.
    settings->_developmentMode = true;
    engine::di::Container container;
    container.BindInstance(settings);
    container.Build();
    auto* devToggle = MakeToggle();
    auto* urlToggle = MakeToggle();
    auto* obj = engine::SceneObject::Create("DevScreen");
    obj->AddComponent<DevModeToggle>()->_toggle = devToggle;
    obj->AddComponent<AlternativeApiUrlToggle>()->_toggle = urlToggle;
    container.InjectSceneObject(obj);
    Step(1);
    EXPECT_TRUE(devToggle->IsOn());
    EXPECT_FALSE(urlToggle->IsOn());
    devToggle->SetIsOn(false);
    urlToggle->SetIsOn(true);
    EXPECT_FALSE(settings->_developmentMode);
    EXPECT_TRUE(settings->_alternativeApiUrl);
    // This differs from DevModeHandler, which writes "DEV" on a change: a choice made with the
    // toggle changes the settings object alone.
    EXPECT_FALSE(engine::Preferences::HasKey("DEV")) << "the toggle stores nothing";
}

TEST_F(ConsoleTogglesTest, TheBootScreenShowsTheDeviceAndOpensTheIntro)
{
    engine->GetRegistry().RegisterScene("Boot", [](engine::Scene&) {});
    // The boot component knows the next scene by name, so it must be registered before the button
    // is used.
    engine->GetRegistry().RegisterScene("IntroScene", [](engine::Scene&) {});
    auto* obj = engine::SceneObject::Create("Boot");
    auto* boot = obj->AddComponent<BootSceneController>();
    boot->_sceneIntro = "IntroScene";
    boot->_startButton = engine::SceneObject::Create("Start")->AddComponent<engine::Button>();
    boot->_deviceUUID = engine::SceneObject::Create("Id")->AddComponent<engine::Text>();
    // The first step starts the component, which fills in the device text and connects the button.
    // Both references must be set before it.
    Step(1);
    EXPECT_EQ(boot->_deviceUUID->GetText(), "device uid " + engine::SystemInfo::DeviceUniqueIdentifier());
    // Invoking the event directly stands in for a tap; the load then gets two frames to finish.
    boot->_startButton->OnClick().Invoke();
    Step(2);
    ASSERT_NE(engine::SceneManager::GetActiveScene(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "IntroScene");
}

TEST_F(ConsoleTogglesTest, TheConsoleControllerSurvivesSceneLoadsAndTheInstallerBindsNothing)
{
    auto* obj = engine::SceneObject::Create("[Debug Console]");
    obj->AddComponent<DebugConsoleController>();
    Step(1);
    // Single mode replaces the open scene and its objects, so finding the console afterwards means
    // the controller kept its object alive.
    engine::SceneManager::LoadSceneFromBuilder("Next", [](engine::Scene&) {}, engine::LoadSceneMode::Single);
    Step(2);
    EXPECT_NE(engine::SceneObject::Find("[Debug Console]"), nullptr);

    engine::di::Container container;
    DebugToolsInstaller installer;
    container.Install(installer);
    container.Build();
    // Installing must succeed yet leave the container without the debug service.
    EXPECT_FALSE(container.HasBinding<DebugConsoleDebugService>());
}

} // namespace
