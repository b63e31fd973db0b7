/*
 * Runs the app's start-up from the intro animation to the next scene, along with small platform
 * helpers such as reachability, links and multi-touch. An intro does part of its work as soon as
 * the component is added and the rest on the first step, and it leaves for the next scene when its
 * animation ends, either with a fade or after awaiting an update check. Much of what it touches is
 * process-wide, such as language, volumes, analytics flags and controllers, so the fixture and the
 * loops put known values in place first. Tests that need to control the moment of leaving play a
 * very long animation and call the end handler themselves.
 */
#include "apptoolkit/more_apps/ShelfData.h"
#include "apptoolkit/notifications/NotificationController.h"
#include "apptoolkit/rate_us/RateUs.h"
#include "apptoolkit/sound/AudioController.h"
#include "apptoolkit/startup/CultureInfo.h"
#include "apptoolkit/startup/EngineAnalytics.h"
#include "apptoolkit/startup/InitialSettings.h"
#include "apptoolkit/startup/InternetManager.h"
#include "apptoolkit/startup/MultiTouchManager.h"
#include "apptoolkit/startup/OpenUrl.h"
#include "apptoolkit/startup/RelativeStreching.h"
#include "apptoolkit/storage/AppPlayerPrefs.h"
#include "apptoolkit/tests/UiKitTestSupport.h"
#include "apptoolkit/transition/SceneTransition.h"
#include "apptoolkit/update_app/UpdateAppScope.h"
#include "apptoolkit/update_app/UpdateAppService.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Delay.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"
#include "engine/ui/RectTransform.h"

#include <gmock/gmock.h>

namespace uikit_test {
namespace {

using KernUtils::InitialSettings;
using KernUtils::SoundManager::Audio::AudioManager;
using KernUtils::SoundManager::Audio::BackgroundMusic;

// Sound events carry a clip name with a file extension: "voice.wav" has to find the clip "voice",
// while "nothing.wav" has no clip to match. "intro" ends by itself after 0.5 s; "long" lasts 100
// s, so a test using it decides when the intro ends.
constexpr const char* kIntroSkeleton = R"({
  "bones": [{"name": "root"}],
  "events": {"sound": {"string": ""}},
  "animations": {"intro": {
    "bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 10}]}},
    "events": [{"time": 0.1, "name": "sound", "string": "voice.wav"}, {"time": 0.2, "name": "sound", "string": "nothing.wav"}]
  },
  "long": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 100, "angle": 10}]}}}}
})";

// Replaces StartGame with a counter, so a test can see that the intro calls it exactly once.
class TestIntro : public InitialSettings {
public:
    void StartGame() override { ++startGameCalls; }
    int startGameCalls = 0;
};

// The update check of a test: completes after a delay, or fails.
class ScriptedUpdateService : public PelloMi::UpdateApp::Service::UpdateAppService {
public:
    // The call is counted before the outcome is chosen, so failed checks count too. On success the
    // task stays open for half a second, long enough to look at the waiting state or to destroy
    // the intro meanwhile; the token lets that wait be cancelled.
    engine::Task<> ValidateAppVersionAsync(engine::CancellationToken token) override
    {
        ++calls;
        if (fail) throw std::runtime_error("version service unreachable");
        co_await engine::Tasks::Delay(0.5f, token);
    }
    bool fail = false;
    int calls = 0;
};

// Gives the tests a way to swap the service on a live scope. Null is a valid argument and stands
// for a scope that has no service.
class TestScope : public PelloMi::UpdateApp::UpdateAppScope {
public:
    void Use(std::shared_ptr<ScriptedUpdateService> service) { _updateAppService = std::move(service); }
};

class StartupTest : public UiKitTest {
protected:
    void SetUp() override
    {
        UiKitTest::SetUp();
        // The analytics flags, the culture name and the system language are static, so they are
        // set again for each test, whichever ran before.
        KernUtils::EngineAnalytics::Reset();
        KernUtils::CultureInfo::SetCurrentThreeLetterISOLanguageName("eng");
        engine::Application::SetSystemLanguage("English");
        AddSound("bg");
        AddSound("voice");
        AddSound("intro-music");
        // Both scenes are registered before the first is loaded. Starting in "Intro" gives the
        // scene checks a known origin.
        RegisterScene("Intro");
        RegisterScene("MainMenu");
        engine::SceneManager::LoadScene("Intro");
        skeleton = engine::SkeletonData::FromJson(kIntroSkeleton, "intro");
        ASSERT_TRUE(skeleton);
    }
    void TearDown() override
    {
        KernUtils::CultureInfo::SetCurrentThreeLetterISOLanguageName("");
        UiKitTest::TearDown();
    }
    // The component is added first and its fields are filled in afterwards. What the intro does
    // while being added, such as applying the language, cannot see these fields; what it does on
    // the first step can. A test that changes a field therefore has to do so before its first
    // Step.
    TestIntro* MakeIntro(const std::string& name = "Startup")
    {
        auto* intro = engine::SceneObject::Create(name)->AddComponent<TestIntro>();
        intro->rigboneDataAsset = skeleton;
        // The order matters to the tests: index 0 is the clip played at the start, index 1 the one
        // named by the skeleton's sound event.
        intro->audioFiles = {engine::AudioResources::Load("bg"), engine::AudioResources::Load("voice")};
        return intro;
    }

    engine::SkeletonDataPtr skeleton;
};

TEST_F(StartupTest, StartPreparesTheProcessAndCreatesTheControllers)
{
    // Switched on first, so that finding it off after the step can be credited to the intro.
    engine::Input::SetMultiTouchEnabled(true);
    auto* intro = MakeIntro();
    // No step has run yet, so the analytics flags and the audio manager must already be settled by
    // adding the component.
    EXPECT_FALSE(KernUtils::EngineAnalytics::enabled);
    EXPECT_FALSE(KernUtils::EngineAnalytics::deviceStatsEnabled);
    EXPECT_FALSE(KernUtils::EngineAnalytics::performanceReportingEnabled);
    EXPECT_TRUE(KernUtils::EngineAnalytics::limitUserTracking);
    EXPECT_FALSE(KernUtils::EngineAnalytics::initializeOnStartup);
    EXPECT_NE(intro->GetComponent<AudioManager>(), nullptr);
    ASSERT_NE(AudioManager::audioController, nullptr);

    Step(1);
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(intro->audioController, AudioManager::audioController);
    EXPECT_EQ(intro->startGameCalls, 1);
    EXPECT_EQ(intro->sceneToLoad, "MainMenu");

    auto* shelf = engine::SceneObject::Find("[Shelf Data Controller]");
    ASSERT_NE(shelf, nullptr);
    EXPECT_NE(shelf->GetComponent<PelloMi::MoreApps::ShelfData>(), nullptr);
    auto* music = engine::SceneObject::Find("[Background Music Controller]");
    ASSERT_NE(music, nullptr);
    EXPECT_NE(music->GetComponent<BackgroundMusic>(), nullptr);
    auto* rate = engine::SceneObject::Find("[Rate Us Controller]");
    ASSERT_NE(rate, nullptr);
    EXPECT_NE(rate->GetComponent<KernUtils::RateUs>(), nullptr);
    auto* notifications = engine::SceneObject::Find("[Notification Controller]");
    ASSERT_NE(notifications, nullptr);
    auto* controller = notifications->GetComponent<KernUtils::NotificationController>();
    ASSERT_NE(controller, nullptr);
    // These are the timers used without a valid interval text, the same ones that malformed
    // entries fall back to in the interval test.
    EXPECT_EQ(controller->firstNotificationTimer, (KernUtils::TimerStruct{3, 0, 0, 0}));
    EXPECT_EQ(controller->repeatNotificationTimer, (KernUtils::TimerStruct{4, 0, 0, 0}));

    ASSERT_TRUE(intro->rigbone);
    // The intro plays on track 1 and must not loop, since its end is what leads on to the next
    // scene.
    auto track = intro->rigbone->GetAnimationState()->GetCurrent(1);
    ASSERT_NE(track, nullptr);
    EXPECT_FALSE(track->Loop());
    EXPECT_EQ(intro->rigbone->GetTransform()->Position(), engine::Vector3(0, 0, 0));
}

TEST_F(StartupTest, IntroPlaysItsSoundsAndFadesIntoTheNextScene)
{
    auto* intro = MakeIntro();
    intro->_introMainAudio = engine::AudioResources::Load("intro-music");
    Step(1);
    EXPECT_NE(engine::SoundManager::GetSoundAudio(intro->audioFiles[0]), nullptr);
    EXPECT_NE(engine::SoundManager::GetMusicAudio(intro->_introMainAudio), nullptr);
    Step(10); // past the sound event at 0.1 s
    // The event text "voice.wav" is matched to the clip "voice" from the list without its
    // extension. The clip is then looked up as music, whereas the first clip of the list is looked
    // up as a sound.
    EXPECT_NE(engine::SoundManager::GetMusicAudio(intro->audioFiles[1]), nullptr);

    ASSERT_TRUE(StepUntil([] { return PelloMi::SceneTransition::Registered() != nullptr; }, 60));
    // The pointer is taken before the scene changes and read again after it, so the transition
    // object has to outlive the scene it was made in.
    auto* transition = PelloMi::SceneTransition::Registered();
    EXPECT_TRUE(transition->IsInputBlocked());
    EXPECT_TRUE(StepUntil([] { return ActiveSceneName() == "MainMenu"; }, 120));
    EXPECT_TRUE(StepUntil([&] { return !transition->IsInputBlocked(); }, 120));
    EXPECT_EQ(transition->previouSceneName, "Intro");
}

TEST_F(StartupTest, NotificationIntervalsParseOnlyFourWholeNumbers)
{
    struct Case {
        const char* first;
        const char* repeat;
        KernUtils::TimerStruct firstExpected;
        KernUtils::TimerStruct repeatExpected;
        bool firstLogged;
        bool repeatLogged;
    };
    // Two kinds of bad text are told apart. "1.2.3" has three parts and falls back to the default
    // silently; "1.x.0.0" has four parts, one of them not a number, so it falls back and is
    // logged. A bad part discards the whole text: "0.1.0.x" gives {4, 0, 0, 0}, not a half-read
    // timer.
    const Case cases[] = {
        {"1.2.3", "4.0.0.0", {3, 0, 0, 0}, {4, 0, 0, 0}, false, false},
        {"1.x.0.0", "2.0.0", {3, 0, 0, 0}, {4, 0, 0, 0}, true, false},
        {"1.2.3.4", "0.1.0.x", {1, 2, 3, 4}, {4, 0, 0, 0}, false, true},
        {"", "5.6.7.8", {3, 0, 0, 0}, {5, 6, 7, 8}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.repeat);
        // Lines from an earlier row would satisfy the log checks of this one.
        log->Clear();
        auto* intro = MakeIntro();
        intro->firstNotificationInterval = c.first;
        intro->repeatNotificationInterval = c.repeat;
        // Called directly and without a step, so the controller comes from this call and from
        // nothing else in the start-up.
        intro->CreateLocalNotification();
        auto* obj = engine::SceneObject::Find("[Notification Controller]");
        ASSERT_NE(obj, nullptr);
        auto* controller = obj->GetComponent<KernUtils::NotificationController>();
        EXPECT_EQ(controller->firstNotificationTimer, c.firstExpected);
        EXPECT_EQ(controller->repeatNotificationTimer, c.repeatExpected);
        EXPECT_EQ(log->Contains("not correct entry firstNotificationInterval"), c.firstLogged);
        EXPECT_EQ(log->Contains("not correct entry repeatNotificationInterval"), c.repeatLogged);
        // An existing controller is kept by later calls, so it has to go at once, or the next row
        // would read the timers of this one.
        engine::Object::DestroyImmediate(obj);
        engine::Object::DestroyImmediate(intro->GetSceneObject());
    }
}

TEST_F(StartupTest, NotificationControllerTakesTheTitleKeyAndIsMadeOnce)
{
    auto* intro = MakeIntro();
    intro->lingraAppTitleKey = "app_title";
    intro->CreateLocalNotification();
    // The second call has to notice the controller made by the first.
    intro->CreateLocalNotification();
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<KernUtils::NotificationController>().size(), 1u);
    EXPECT_EQ(engine::SceneObject::FindObjectOfType<KernUtils::NotificationController>()->lingraAppTitleKey, "app_title");
}

TEST_F(StartupTest, DeviceLanguageMapsOntoTheLocalization)
{
    struct Case {
        const char* device;
        const char* culture;
        const char* expected;
    };
    // The culture code settles what the device language leaves open. "SerboCroatian" with "hrv"
    // becomes Croatian, and "German" with "fil" becomes Tagalog, so here the culture outweighs the
    // device name. With "Unknown" as the device the same "fil" does not count and English stays.
    const Case cases[] = {
        {"SerboCroatian", "hrv", "Croatian"},
        {"German", "deu", "German"},
        {"German", "fil", "Tagalog"},
        {"Unknown", "fil", "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device + std::string(" / ") + c.culture);
        auto& localization = engine::Localization::Instance();
        // The tables must be there before the intro is made, since that is when it picks among
        // them. The entry in each is mere filler.
        for (const char* language : {"English", "Croatian", "German", "Tagalog"})
            localization.AddTable(language, language, {{"k", language}});
        // Without this a row could pass on the language left by the one before.
        localization.SetCurrentLanguage("English");
        engine::Application::SetSystemLanguage(c.device);
        KernUtils::CultureInfo::SetCurrentThreeLetterISOLanguageName(c.culture);
        log->Clear();
        auto* intro = MakeIntro();
        // Checked without a step: the language is already chosen while the component is being
        // added.
        EXPECT_EQ(localization.CurrentLanguage(), c.expected);
        EXPECT_TRUE(log->Contains(c.culture));
        EXPECT_TRUE(log->Contains(c.device));
        engine::Object::DestroyImmediate(intro->GetSceneObject());
    }
}

TEST_F(StartupTest, StoredMusicVolumeMutesOrUnmutesAtTheEndOfTheIntro)
{
    // Zero and a non-zero volume take the two branches: 0 must leave the background music muted,
    // 0.4 must leave it unmuted, also after the first pass has muted it.
    for (float stored : {0.0f, 0.4f}) {
        SCOPED_TRACE(stored);
        PelloMi::AppPlayerPrefs::SetFloat(PelloMi::AppSection::Core, PelloMi::AppStorageKey::MusicVolume, stored);
        PelloMi::AppPlayerPrefs::SetFloat(PelloMi::AppSection::Core, PelloMi::AppStorageKey::SfxVolume, 0.3f);
        auto* intro = MakeIntro(stored == 0 ? "First" : "Second");
        intro->_restoreSoundVolume = true;
        // The animation must not end by itself, because the end handler is called by hand below;
        // its track argument may be null.
        intro->animationName = "long";
        Step(1);
        intro->OnEndRigbone(nullptr);
        EXPECT_FLOAT_EQ(engine::SoundManager::GlobalMusicVolume(), stored);
        // The one stored effects volume feeds two engine volumes, the general sounds and the
        // interface sounds.
        EXPECT_FLOAT_EQ(engine::SoundManager::GlobalSoundsVolume(), 0.3f);
        EXPECT_FLOAT_EQ(engine::SoundManager::GlobalUISoundsVolume(), 0.3f);
        EXPECT_EQ(BackgroundMusic::IsBackgroundMusicMuted(), stored == 0);
        // Lets this intro finish leaving, then goes back, so that the second pass starts from the
        // same scene.
        StepUntil([] { return ActiveSceneName() == "MainMenu"; }, 200);
        engine::SceneManager::LoadScene("Intro");
        Step(1);
    }
}

TEST_F(StartupTest, SecondStartupMakesOnlyAnotherRateUsController)
{
    MakeIntro("First");
    Step(1);
    MakeIntro("Second");
    Step(1);
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<PelloMi::MoreApps::ShelfData>().size(), 1u);
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<KernUtils::NotificationController>().size(), 1u);
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<BackgroundMusic>().size(), 1u);
    // A rate-us controller is made per start-up, so two start-ups give two. The other three kinds
    // are looked up first and stay at one.
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<KernUtils::RateUs>().size(), 2u);
}

// The scope is a run-wide singleton that never comes back once destroyed, so every case of the
// update path shares one.
TEST_F(StartupTest, ForceUpdateAwaitsTheCheckWhateverItsOutcomeAndAnIntroGoneMeanwhileIsNoError)
{
    auto* scope = engine::SceneObject::Create("Scope")->AddComponent<TestScope>();
    // The cases below move from scene to scene, and the scope would be destroyed with the first
    // one it was created in.
    engine::Object::KeepAcrossSceneLoads(scope->GetSceneObject());
    ASSERT_EQ(PelloMi::UpdateApp::UpdateAppScope::Instance(), scope);

    auto service = std::make_shared<ScriptedUpdateService>();
    scope->Use(service);
    auto* intro = MakeIntro();
    intro->_forceUpdateEnabled = true;
    intro->animationName = "long"; // the test ends the intro itself
    Step(1);
    intro->OnEndRigbone(nullptr);
    // No step lies between the end of the intro and this check, so the service has to be called
    // right away, not on a later frame.
    EXPECT_EQ(service->calls, 1);
    Step(10);
    EXPECT_EQ(ActiveSceneName(), "Intro"); // still waiting for the check
    EXPECT_TRUE(StepUntil([] { return ActiveSceneName() == "MainMenu"; }, 60));
    // On the update path the scene opens directly; no fade is registered.
    EXPECT_EQ(PelloMi::SceneTransition::Registered(), nullptr);

    struct Case {
        bool withService;
        const char* logged;
    };
    // One check that throws and one scope without a service. In both an error is logged and the
    // next scene still opens, so a failed check cannot strand the user on the intro.
    for (const Case& c : {Case{true, "version service unreachable"}, Case{false, "no update service"}}) {
        SCOPED_TRACE(c.logged);
        log->Clear();
        auto failing = std::make_shared<ScriptedUpdateService>();
        failing->fail = true;
        scope->Use(c.withService ? failing : nullptr);
        auto* next = MakeIntro();
        next->_forceUpdateEnabled = true;
        next->animationName = "long";
        // The target has to differ from the active scene, or arriving there would prove nothing.
        // After the first part "MainMenu" is active, so the first row goes to "Intro" and the
        // second back to "MainMenu".
        next->sceneToLoad = ActiveSceneName() == "MainMenu" ? "Intro" : "MainMenu";
        // Copied out because the scene load destroys the intro, and its field can no longer be
        // read afterwards.
        const std::string target = next->sceneToLoad;
        // Turns false once the intro is destroyed, which shows that the old scene has really gone;
        // a plain pointer could not tell.
        engine::Ref<TestIntro> alive(next);
        Step(1);
        next->OnEndRigbone(nullptr);
        EXPECT_TRUE(StepUntil([&] { return !alive; }, 10));
        EXPECT_EQ(ActiveSceneName(), target);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.logged));
    }

    // The intro goes (the app closes) while the check is still under way: that cancellation is
    // no error, and no scene is opened after it.
    log->Clear();
    // The working service is needed again here, for its half-second wait is what leaves time to
    // destroy the intro in between.
    scope->Use(service);
    auto* closing = MakeIntro();
    closing->_forceUpdateEnabled = true;
    closing->animationName = "long";
    closing->sceneToLoad = ActiveSceneName() == "MainMenu" ? "Intro" : "MainMenu";
    const std::string before = ActiveSceneName();
    Step(1);
    closing->OnEndRigbone(nullptr);
    Step(2);
    engine::Object::Destroy(closing->GetSceneObject());
    // Runs well past the half second the check would have taken, so a continuation that survived
    // the cancellation would have opened the target scene by now.
    Step(60);
    EXPECT_EQ(ActiveSceneName(), before);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "")) << "nothing is logged as an error";
}

TEST_F(StartupTest, IntroWithoutSkeletonDataLeavesAtOnce)
{
    auto* intro = MakeIntro();
    // Cleared after MakeIntro and before the first step, which is when the intro reads it. With no
    // animation there is no end event either, so the intro has to move on by itself.
    intro->rigboneDataAsset = nullptr;
    Step(2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no skeleton data"));
    EXPECT_TRUE(StepUntil([] { return ActiveSceneName() == "MainMenu"; }, 120));
}

TEST_F(StartupTest, PlayFromListFindsClipsByName)
{
    auto bg = engine::AudioResources::Load("bg");
    // A null entry in the list is skipped, not read. The name must match in case, and with no
    // match the result is null.
    EXPECT_EQ(InitialSettings::PlayFromList("bg", {nullptr, bg}), bg);
    EXPECT_EQ(InitialSettings::PlayFromList("BG", {bg}), nullptr);
    EXPECT_EQ(InitialSettings::PlayFromList("bg", {}), nullptr);
}

TEST_F(StartupTest, RelativeStrechingKeepsTheStartAspect)
{
    struct Case {
        float width, height;
        engine::Vector2 expected;
    };
    // The start size 100 by 50 fixes the ratio at 2 to 1. A width of 200 gives a height of 100, a
    // height of 100 gives a width of 200, and with both at zero the start size stays.
    for (const Case& c : {Case{200, 0, {200, 100}}, Case{0, 100, {200, 100}}, Case{0, 0, {100, 50}}}) {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Rect");
        auto* rect = static_cast<engine::RectTransform*>(obj->GetTransform());
        rect->SetSizeDelta({100, 50});
        auto* stretch = obj->AddComponent<KernUtils::RelativeStreching>();
        // This step comes before the new width and height so that the component can take the ratio
        // from the untouched size; the second step then applies it.
        Step(1);
        stretch->width = c.width;
        stretch->height = c.height;
        Step(1);
        EXPECT_EQ(rect->Size(), c.expected) << c.width << " " << c.height;
        engine::Object::DestroyImmediate(obj);
    }
}

TEST_F(StartupTest, InternetManagerFollowsReachability)
{
    using engine::NetworkReachability;
    using KernUtils::InternetManager;
    using KernUtils::NetworkTypes;
    struct Case {
        NetworkReachability reachability;
        bool working;
        NetworkTypes type;
    };
    for (const Case& c : {Case{NetworkReachability::NotReachable, false, NetworkTypes::None},
                          Case{NetworkReachability::ReachableViaCarrierDataNetwork, true, NetworkTypes::Mobile},
                          Case{NetworkReachability::ReachableViaLocalAreaNetwork, true, NetworkTypes::WiFi}}) {
        // The manager is asked directly after the change, with no step between, so it has to read
        // the current state and not a value stored earlier.
        engine::Application::SetInternetReachability(c.reachability);
        EXPECT_EQ(InternetManager::IsInternetWorking(), c.working);
        EXPECT_EQ(InternetManager::NetworkType(), c.type);
    }
}

TEST_F(StartupTest, LinkButtonAndMultiTouchSwitch)
{
    auto* button = engine::SceneObject::Create("Link")->AddComponent<KernUtils::OpenUrl>();
    button->OnUrlButtonPressed("https://example.org/help");
    // Has to stop the test when nothing was opened, since reading the last element of an empty
    // list is undefined.
    ASSERT_FALSE(engine::Application::OpenedUrls().empty());
    EXPECT_EQ(engine::Application::OpenedUrls().back(), "https://example.org/help");
    KernUtils::MultiTouchManager::EnableMultiTouches(false);
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());
    KernUtils::MultiTouchManager::EnableMultiTouches(true);
    EXPECT_TRUE(engine::Input::MultiTouchEnabled());
}

// Needs no fixture: the code is passed in, so neither the engine nor the current culture plays a
// part.
TEST(CultureInfoTest, ThreeLetterNames)
{
    EXPECT_EQ(KernUtils::CultureInfo::ThreeLetterNameOf("en"), "eng");
    // Letter case is ignored, and a code that already has three letters maps to itself.
    EXPECT_EQ(KernUtils::CultureInfo::ThreeLetterNameOf("FIL"), "fil");
    EXPECT_EQ(KernUtils::CultureInfo::ThreeLetterNameOf("xx"), "");
}

} // namespace
} // namespace uikit_test
