// The video screen on a made clip, played in the frame loop with simulated touches: hidden
// controls, the fade-out after the last touch, play and pause, seek reports while the bar is
// held, the end and the close button raising back, and the sleep timeout given back.
#include "GameContents/kits/video_screen/TimeUntil.h"
#include "GameContents/kits/video_screen/VideoController.h"
#include "GameContents/kits/video_screen/VideoProgressSlider.h"

#include "protocol/GameEventManager.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/platform/ScreenSettings.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SceneParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoWriter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace GameContents::VideoScreen::test {
namespace {

using engine::InputSimulator;

// The event handlers are plain functions without a fixture to write to, so their results live here
// and SetUp clears them.
int g_backs = 0;
int g_finishes = 0;
std::vector<float> g_hideBack;
void CountBack() { ++g_backs; }
void CountFinish() { ++g_finishes; }
void HideBack(float duration) { g_hideBack.push_back(duration); }

// Builds the clip in memory. The tests count on 25 frames per second, so 100 frames last 4 s. The
// first channel rises by 4 per frame, which makes neighbouring frames differ; it wraps after 64
// frames, as 64 * 4 is 256 and becomes 0 in a byte.
engine::VideoClipPtr Clip(int frames)
{
    engine::VideoWriter::Settings settings;
    settings.width = 64;
    settings.height = 36;
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(engine::VideoWriter::Write(
        settings, frames,
        [](int i, std::vector<uint8_t>& rgba) {
            for (size_t p = 0; p < rgba.size(); p += 4) {
                rgba[p] = uint8_t(i * 4);
                rgba[p + 3] = 255;
            }
        },
        {}, bytes, error))
        << error;
    auto clip = engine::VideoClip::FromMemory("clip", bytes, error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

// Builds the whole screen in code for each test and records what it raises. Time moves only
// through Step, and the expected times below rest on 60 steps making one second.
class VideoScreenTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // These globals keep their values from one test to the next, so they are cleared before
        // the handlers go on.
        g_backs = g_finishes = 0;
        g_hideBack.clear();
        GameEventManager::OnButtonBackClick().Add(&CountBack);
        GameEventManager::OnFinish().Add(&CountFinish);
        GameEventManager::OnHideButtonBack().Add(&HideBack);
    }
    void TearDown() override
    {
        // SetUp adds the handlers for every test, so they come off here to leave one registration
        // at a time.
        GameEventManager::OnButtonBackClick().Remove(&CountBack);
        GameEventManager::OnFinish().Remove(&CountFinish);
        GameEventManager::OnHideButtonBack().Remove(&HideBack);
        EngineTest::TearDown();
    }

    // Everything is anchored to the middle of its parent, so `at` is an offset from the centre.
    // The image gives the object something for a touch to hit.
    static engine::RectTransform* Rect(engine::SceneObject* parent, const std::string& name, engine::Vector2 at,
                                       engine::Vector2 size)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent->GetTransform());
        auto* rect = static_cast<engine::RectTransform*>(obj->GetTransform());
        rect->SetAll({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
        obj->AddComponent<engine::Image>();
        return rect;
    }
    // Play and pause need a canvas group because the controller fades them and switches their
    // input; the hide and close buttons do without.
    engine::Button* MakeButton(engine::SceneObject* parent, const std::string& name, engine::Vector2 at, bool group)
    {
        auto* obj = Rect(parent, name, at, {80, 80})->GetSceneObject();
        if (group) obj->AddComponent<engine::CanvasGroup>();
        return obj->AddComponent<engine::Button>();
    }

    // The screen: an overlay canvas with the controls around a seek bar across the middle.
    void Open(int frames = 100, float aliveTime = 4.0f)
    {
        auto* canvas = engine::test::OverlayCanvasWithEvents()->GetSceneObject();
        auto* controls = Rect(canvas, "Controls", {0, 0}, {1000, 600})->GetSceneObject();
        // The 1000 by 600 panel lies behind all the controls; its own image must not take the
        // touches.
        controls->GetComponent<engine::Image>()->SetRaycastTarget(false);
        group = controls->AddComponent<engine::CanvasGroup>();
        auto* sliderRect = Rect(controls, "Slider", {0, 0}, {400, 40});
        slider = sliderRect->GetSceneObject()->AddComponent<VideoProgressSlider>();
        // Play and pause share one spot, so the same touch position presses whichever of them
        // currently accepts raycasts.
        playButton = MakeButton(controls, "Play", {-300, -200}, true);
        pauseButton = MakeButton(controls, "Pause", {-300, -200}, true);
        hideButton = MakeButton(controls, "HideAll", {0, -200}, false);
        closeButton = MakeButton(controls, "Close", {300, 200}, false);
        current = Rect(controls, "Current", {-250, 0}, {80, 30})->GetSceneObject()->AddComponent<engine::Text>();
        end = Rect(controls, "End", {250, 0}, {80, 30})->GetSceneObject()->AddComponent<engine::Text>();
        player = engine::SceneObject::Create("Video")->AddComponent<engine::VideoPlayer>();
        player->SetClip(Clip(frames));

        auto* screen = engine::SceneObject::Create("Screen");
        // The object stays inactive until its references are filled in, so Awake and Start find
        // them set.
        screen->SetActive(false);
        controller = screen->AddComponent<VideoController>();
        controller->uiAliveTime = aliveTime;
        controller->buttonClose = closeButton;
        controller->buttonPlay = playButton;
        controller->buttonPause = pauseButton;
        controller->buttonHideAll = hideButton;
        controller->currentTime = current;
        controller->endTime = end;
        controller->canvasGroup = group;
        controller->videoTimeSlider = slider;
        controller->videoPlayer = player;
        screen->SetActive(true);
        // Records the seek reports beside the controller's own handler, so a test can check both
        // the reports and their effect.
        slider->OnChangeValue().Add([this](float value, bool isDrag) { reports.push_back({value, isDrag}); });
    }

    engine::Vector2 Centre() const { return {engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f}; }
    // A point on the seek bar at `fraction` of its width.
    engine::Vector2 OnBar(float fraction) const { return Centre() + engine::Vector2{-200 + 400 * fraction, 0}; }

    // Holds the touch for `frames` steps and then runs one more, in which the release is handled,
    // so the call takes frames + 1 steps.
    void Touch(engine::Vector2 at, int frames)
    {
        InputSimulator::TouchDown(0, at);
        Step(frames);
        InputSimulator::TouchUp(0);
        Step(1);
    }

    engine::CanvasGroup* GroupOf(engine::Button* b) { return b->GetComponent<engine::CanvasGroup>(); }

    // One seek report as the slider raised it, kept in order of arrival.
    struct Report {
        float value;
        bool isDrag;
    };
    std::vector<Report> reports;
    engine::CanvasGroup* group = nullptr;
    VideoProgressSlider* slider = nullptr;
    engine::Button* playButton = nullptr;
    engine::Button* pauseButton = nullptr;
    engine::Button* hideButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Text* current = nullptr;
    engine::Text* end = nullptr;
    engine::VideoPlayer* player = nullptr;
    VideoController* controller = nullptr;
};

TEST_F(VideoScreenTest, TimesShowMinutesAndSecondsWithoutHours)
{
    struct Case {
        double seconds;
        const char* shown;
    };
    // 3723 s is 1 h 2 min 3 s, and dropping the hour leaves 02:03. 59.99 proves that seconds are
    // cut, since rounding would carry over to 01:00.
    for (const Case& c : {Case{75, "01:15"}, Case{3723, "02:03"}, Case{0, "00:00"}, Case{59.99, "00:59"}, Case{600.5, "10:00"}})
        EXPECT_EQ(VideoController::MinutesAndSeconds(c.seconds), c.shown) << c.seconds;
}

TEST_F(VideoScreenTest, AMomentCountsDownOnTheGameClock)
{
    const TimeUntil moment = TimeUntil::In(1.5f);
    EXPECT_NEAR(float(moment), 1.5f, 1e-4);
    // Sixty steps are one second: 1.5 s becomes 0.5 s, and the next sixty bring it to about -0.5
    // s, hence the minus sign in the text.
    Step(60);
    EXPECT_NEAR(moment.Remaining(), 0.5f, 1e-3);
    Step(60);
    EXPECT_LT(float(moment), 0.0f);
    EXPECT_EQ(moment.ToString().front(), '-');
}

TEST_F(VideoScreenTest, OpensPlayingWithTheControlsHiddenAndTheBackButtonGone)
{
    Open();
    Step(1);
    // Exactly one request to hide the back button, with duration 0, comes from Start.
    EXPECT_EQ(g_hideBack, std::vector<float>{0.0f});
    EXPECT_TRUE(controller->IsUIHidden());
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(end->GetText(), "00:04");
    // Half a second outlasts the 0.4 s fades, so the button alphas can be compared exactly.
    Step(30);
    EXPECT_EQ(GroupOf(pauseButton)->Alpha(), 1.0f);
    EXPECT_TRUE(GroupOf(pauseButton)->Interactable());
    EXPECT_EQ(GroupOf(playButton)->Alpha(), 0.0f);
    EXPECT_FALSE(GroupOf(playButton)->BlocksRaycasts());
    EXPECT_EQ(current->GetText(), "00:00");
    // Now 71 steps have run, about 1.18 s. The label moves on to 00:01, and 1.18 of 4 s puts the
    // bar near 0.29, above the 0.25 asked for.
    Step(40);
    EXPECT_EQ(current->GetText(), "00:01");
    EXPECT_GT(slider->Value(), 0.25f) << "the bar follows the video";
    EXPECT_EQ(engine::ScreenSettings::SleepTimeout(), engine::ScreenSettings::NeverSleep);
}

TEST_F(VideoScreenTest, ATouchShowsTheControlsUntilTheyFadeAfterTheLastOne)
{
    Open(250, 4.0f);
    Step(2);
    // The point lies away from every control, which shows that a touch anywhere on the screen
    // brings them up.
    InputSimulator::TouchDown(0, {10, 10});
    Step(1);
    EXPECT_FALSE(controller->IsUIHidden());
    EXPECT_TRUE(group->BlocksRaycasts());
    Step(60 * 3); // a finger resting on the screen keeps them shown
    EXPECT_EQ(group->Alpha(), 1.0f);
    // The timer restarts on each frame of the hold, so after 3 s nearly the full 4 s are still
    // left.
    EXPECT_NEAR(controller->SecondsUntilHide(), 4.0f, 0.02f);
    InputSimulator::TouchUp(0);
    Step(1);
    // The release step still counts as input and restarts the timer. From there 228 steps are 3.8
    // s, just short of the limit; the 14 after them make 242 steps, or 4.03 s, just past it.
    Step(60 * 4 - 12);
    EXPECT_FALSE(controller->IsUIHidden()) << "still shown just before 4 s";
    Step(14);
    EXPECT_TRUE(controller->IsUIHidden());
    // The hidden flag flips when the fade starts, so the alpha gets another half second to reach
    // 0.
    Step(30);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->BlocksRaycasts());
}

TEST_F(VideoScreenTest, TheHideButtonHidesAtOnceAndThePlayAndPauseButtonsSwitch)
{
    Open(250);
    Step(2);
    // While hidden, the controls block no raycasts, so this press must not reach the pause button.
    // Had it paused the video, the next touch would play it again and the check after that would
    // fail.
    Touch(Centre() + engine::Vector2{-300, -200}, 2); // shows the controls, over the buttons
    Step(30);
    Touch(Centre() + engine::Vector2{-300, -200}, 2); // pause
    EXPECT_FALSE(player->IsPlaying());
    Step(30);
    EXPECT_EQ(GroupOf(playButton)->Alpha(), 1.0f);
    EXPECT_EQ(GroupOf(pauseButton)->Alpha(), 0.0f);
    // A paused player must not drift at all, so the two times are compared for equality.
    const double paused = player->Time();
    Step(30);
    EXPECT_EQ(player->Time(), paused);
    Touch(Centre() + engine::Vector2{-300, -200}, 2); // play
    EXPECT_TRUE(player->IsPlaying());
    // Hide all, clicked with the mouse: the release frame holds no button, so nothing shows them
    // again (a touch's release frame still counts its touch).
    InputSimulator::MouseMove(Centre() + engine::Vector2{0, -200});
    InputSimulator::MouseDown(0);
    Step(2);
    InputSimulator::MouseUp(0);
    Step(1);
    EXPECT_TRUE(controller->IsUIHidden());
    EXPECT_FALSE(group->BlocksRaycasts());
}

TEST_F(VideoScreenTest, AHeldBarReportsEveryTickPausedAndItsReleasePlaysFromThere)
{
    Open(250); // 10 s
    Step(2);
    Touch({10, 10}, 1); // the controls take input once shown
    Step(30);
    // Opening and the first touch are not under test; only reports from the hold below should
    // count.
    reports.clear();
    InputSimulator::TouchDown(0, OnBar(0.5f));
    // Thirty steps are 0.5 s. With a 0.2 s tick the third report would be due at 0.6 s, so exactly
    // two have come.
    Step(30); // 0.5 s held
    ASSERT_EQ(reports.size(), 2u) << "at 0.2 s and 0.4 s";
    for (const auto& r : reports) {
        EXPECT_TRUE(r.isDrag);
        EXPECT_NEAR(r.value, 0.5f, 0.01f);
    }
    EXPECT_FALSE(player->IsPlaying()) << "held: paused";
    // Half of the 10 s clip is 5 s, and the held bar keeps the video there.
    EXPECT_NEAR(player->Time(), 5.0, 0.05);
    InputSimulator::TouchUp(0);
    Step(1);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_FALSE(reports.back().isDrag);
    EXPECT_TRUE(player->IsPlaying()) << "the release plays";
    // Half a second of playback from 5 s gives 5.5 s, which the label cuts to 00:05.
    Step(30);
    EXPECT_NEAR(player->Time(), 5.5, 0.05);
    EXPECT_EQ(current->GetText(), "00:05");

    // A tap shorter than a tick: only the release report, and the video jumps there and plays.
    reports.clear();
    // Five steps are about 0.08 s, less than one tick, so the release stops the routine before it
    // raises anything. A fraction of 0.2 then lands at 2 s.
    Touch(OnBar(0.2f), 5);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].isDrag);
    EXPECT_NEAR(reports[0].value, 0.2f, 0.01f);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NEAR(player->Time(), 2.0, 0.1);
}

TEST_F(VideoScreenTest, AfterASeekTheBarWaitsForAPictureAtTheNewPlace)
{
    Open(250);
    Step(2);
    player->Pause();
    // The handler is called directly, as a release at 8 s of the 10 s clip would do. It starts the
    // player too, which is why the test pauses it again below.
    controller->OnChangeValue(0.8f, false);
    EXPECT_FALSE(controller->IsReady());
    // Places the bar by hand, since no pointer moved it here.
    slider->SetValueWithoutNotify(0.8f);
    player->Pause();
    // Paused on the new place: the picture there arrives in the next frame.
    controller->ShowVideoTime();
    // Compared exactly: with _isReady lowered, ShowVideoTime must not have written to the bar at
    // all.
    EXPECT_EQ(slider->Value(), 0.8f);
    // This step delivers the frame, so the flag rises and the bar may follow the player again,
    // still at about 0.8.
    Step(1);
    EXPECT_TRUE(controller->IsReady());
    EXPECT_NEAR(slider->Value(), 0.8f, 1e-3);
}

TEST_F(VideoScreenTest, TheEndAndTheCloseButtonBothRaiseBackAndNothingFinishes)
{
    Open(25); // 1 s
    // Ninety steps are 1.5 s, past the end of the 1 s clip; a count of 1 also shows that the end
    // is raised just once.
    Step(90);
    EXPECT_EQ(g_backs, 1) << "the end";
    // The close button takes no input while the controls are hidden, so a touch elsewhere has to
    // show them first.
    Touch({10, 10}, 1);
    Step(30);
    Touch(Centre() + engine::Vector2{300, 200}, 2);
    EXPECT_EQ(g_backs, 2) << "the close button";
    EXPECT_EQ(g_finishes, 0);
}

// The app keeps the screen awake on its own; closing the video leaves that setting alone.
TEST_F(VideoScreenTest, TheScreenStaysAwakeAfterTheScreenCloses)
{
    // Starts from a different setting, so the first check proves that opening the screen changed
    // it.
    engine::ScreenSettings::SetSleepTimeout(30);
    Open();
    Step(1);
    EXPECT_EQ(engine::ScreenSettings::SleepTimeout(), engine::ScreenSettings::NeverSleep);
    engine::Object::Destroy(controller->GetSceneObject());
    // The setting is read after a further frame, once the controller's object has been destroyed.
    Step(1);
    EXPECT_EQ(engine::ScreenSettings::SleepTimeout(), engine::ScreenSettings::NeverSleep);
}

} // namespace
} // namespace GameContents::VideoScreen::test
