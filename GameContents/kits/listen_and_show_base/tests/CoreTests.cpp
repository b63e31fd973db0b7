// The listen-and-show core on a root of the tests' own: the opening's timeline on the hub, the
// pause window, the delayed calls and their cancel, the wrong lock, the repetition, the hint
// timer's cycle and the shell hooks.
#include "GameContents/kits/listen_and_show_base/tests/LsTest.h"

#include "GameContents/kits/listen_and_show_base/CursorController.h"
#include "GameContents/kits/listen_and_show_base/FindableBtnScript.h"
#include "GameContents/kits/listen_and_show_base/KitRegistration.h"
#include "GameContents/kits/listen_and_show_base/TweenRecipes.h"

#include "engine/core/Registry.h"
#include "protocol/GameEventManager.h"

namespace GameContents::ListenAndShow::test {
namespace {

class LsTestClips : public LsTest {
public:
    using LsTest::Clip;
};

// One right button at a time, given by the test; records what the core calls.
class TestRoot : public RootCore {
public:
    int setups = 0, iterations = 0, rights = 0;
    BtnScript* right = nullptr;
    bool GetActualTargetPosition(engine::Vector3& position) override
    {
        if (!right || !right->IsRight) return false;
        position = right->GetTransform()->Position();
        return true;
    }
    void End() { LevelComplete(); }
    using RootCore::PlayIntroPaused;
    using RootCore::WrongSound;
    CursorController& Hint() { return *_cursorController; }

protected:
    void SetupButtons() override { ++setups; }
    void NextIteration() override
    {
        ++iterations;
        GetCurrentRightBtnSound(LsTestClips::Clip("item", 1.0f), LsTestClips::Clip("task", 1.5f));
        PlayVoice(_rightCurrentTaskSound);
        WrongNotPlaying();
    }
    void TryNextIteration(BtnScript*) override { ++rights; }
};

class CoreTest : public LsTest {
protected:
    void SetUp() override
    {
        LsTest::SetUp();
        auto module = engine->GetRegistry().ForModule("Ls");
        RegisterBase(module);
    }
    void MakeGame(float intro = 2.0f)
    {
        root = MakeRoot<TestRoot>(intro);
        auto* obj = root->GetSceneObject();
        right = MakeButton("Right", {-300, 0});
        wrong = MakeButton("Wrong", {300, 0});
        right->IsRight = right->IsUsed = true;
        root->right = right;
        obj->SetActive(true);
    }
    TestRoot* root = nullptr;
    BtnScript* right = nullptr;
    BtnScript* wrong = nullptr;
};

// The opening by time (intro 2 s, S 0.5 s): megaphone at 0.5 s, buttons at S, hide megaphone,
// show repetition and the first iteration at I + 1, taps and the hint timer from I + 1 + S.
TEST_F(CoreTest, OpeningTimeline)
{
    MakeGame(2.0f);
    Step();
    const int start = hub->entries.empty() ? engine::Time::FrameCount() : 0;
    EXPECT_TRUE(root->IsPause());
    EXPECT_TRUE(root->_audioSourceBGMusic->IsPlaying());
    Seconds(0.4f);
    EXPECT_EQ(hub->Count("showMegafone"), 0);
    EXPECT_EQ(root->setups, 0);
    Seconds(0.2f);
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("showMegafone"));
    EXPECT_EQ(root->setups, 1);
    EXPECT_TRUE(root->_audioSourceDictor->IsPlaying()) << "the intro";
    Seconds(2.3f); // 2.9 s
    EXPECT_EQ(root->iterations, 0);
    EXPECT_TRUE(FreshEvents().empty());
    Seconds(0.2f); // 3.1 s
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("hideMegafone", "showRepeat"));
    EXPECT_EQ(root->iterations, 1);
    // The task plays but taps stay ignored until I + 1 + S.
    EXPECT_TRUE(root->IsPause());
    Tap(right);
    EXPECT_EQ(root->rights, 0);
    EXPECT_FALSE(root->Hint().TimerIsRunning());
    Seconds(0.45f); // 3.6 s
    EXPECT_FALSE(root->IsPause());
    EXPECT_TRUE(root->Hint().TimerIsRunning());
    EXPECT_EQ(root->Hint().Operations().size(), 1u);
    Tap(right);
    EXPECT_EQ(root->rights, 1);
    (void)start;
}

// A wrong tap sounds once and locks further wrong taps for the wrong sound's length; a used
// button takes no wrong tap at all.
TEST_F(CoreTest, WrongLock)
{
    MakeGame(0.5f);
    Seconds(2.5f);
    ASSERT_FALSE(root->IsPause());
    Tap(wrong);
    EXPECT_TRUE(root->IsWrongPlay());
    EXPECT_TRUE(root->_audioSourceSceneObjects->IsPlaying());
    Seconds(0.3f);
    Tap(wrong); // ignored: no second wrong sound restarts the lock
    EXPECT_TRUE(root->IsWrongPlay());
    Seconds(0.2f);
    EXPECT_FALSE(root->IsWrongPlay()) << "released 0.5 s after the first wrong tap";
    wrong->IsUsed = true;
    Tap(wrong);
    EXPECT_FALSE(root->IsWrongPlay());
    // A right tap counts while the lock holds.
    wrong->IsUsed = false;
    Tap(wrong);
    Tap(right);
    EXPECT_EQ(root->rights, 1);
}

// The games' own openings and wrong taps: the intro voice at once with taps paused for its
// length, and a wrong sound restarted on the objects' source with the lock for the given time.
TEST_F(CoreTest, IntroPausedAndWrongSoundForms)
{
    MakeGame(0.5f);
    Seconds(2.5f);
    ASSERT_FALSE(root->IsPause());
    root->_intro = Clip("intro2", 1.0f);
    EXPECT_FLOAT_EQ(root->PlayIntroPaused(), 1.0f);
    EXPECT_TRUE(root->IsPause());
    Seconds(0.95f);
    EXPECT_TRUE(root->IsPause());
    Seconds(0.1f);
    EXPECT_FALSE(root->IsPause());

    auto buzz = Clip("buzz", 2.0f);
    root->WrongSound(buzz, 0.6f);
    EXPECT_EQ(root->_audioSourceSceneObjects->Clip(), buzz);
    EXPECT_TRUE(root->_audioSourceSceneObjects->IsPlaying());
    EXPECT_TRUE(root->IsWrongPlay());
    Seconds(0.55f);
    EXPECT_TRUE(root->IsWrongPlay());
    Seconds(0.1f);
    EXPECT_FALSE(root->IsWrongPlay()) << "the lock is the given time, not the clip's length";
}

// Stopping the root's routines cancels every pending delayed call; the two-call form makes its
// first call at once.
TEST_F(CoreTest, DelayedCallsCancelTogether)
{
    MakeGame(0.5f);
    Seconds(2.5f);
    int later = 0, now = 0;
    root->StartWithDelay([&] { ++later; }, 1.0f);
    root->StartWithDelay([&] { ++now; }, [&] { ++later; }, 1.0f);
    root->StartWithDelayAudio(Clip("late", 0.5f), 1.0f);
    EXPECT_EQ(now, 1);
    Seconds(0.5f);
    root->_audioSourceDictor->Stop();
    root->CancelDelayedCalls();
    Seconds(1.0f);
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(root->_audioSourceDictor->IsPlaying());
}

// The repetition replays the task unless a voice plays, and the hint then waits its length + 8 s;
// the shell's press goes through the hooks only while the pause flag is clear.
TEST_F(CoreTest, RepetitionThroughTheHub)
{
    MakeGame(0.5f);
    Seconds(1.8f); // first task (1.5 s) from 1.5 s, pause until 2.0 s
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(root->IsPause());
    Seconds(1.5f); // 3.3 s: the task is over
    ASSERT_FALSE(root->_audioSourceDictor->IsPlaying());
    root->Hint().SetTimeRemaining(3.0f);
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(root->_audioSourceDictor->IsPlaying());
    EXPECT_FLOAT_EQ(root->Hint().TimeRemaining(), 1.5f + 8.0f);
    root->Hint().SetTimeRemaining(3.0f);
    GameEventManager::TriggerButtonRepetitionClick(); // the voice plays: nothing
    EXPECT_FLOAT_EQ(root->Hint().TimeRemaining(), 3.0f);
    // The in-scene repetition button's form.
    Seconds(1.6f);
    root->Touch(Buttons::BtnRepetition);
    EXPECT_TRUE(root->_audioSourceDictor->IsPlaying());
}

// After DisposeAll neither the repetition nor the back press reaches the module; a back press
// disposes the hooks by itself.
TEST_F(CoreTest, HooksDisposed)
{
    MakeGame(0.5f);
    Seconds(3.5f);
    ASSERT_TRUE(ui->Listening());
    GameEventManager::TriggerButtonBackClick();
    EXPECT_FALSE(ui->Listening());
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_FALSE(root->_audioSourceDictor->IsPlaying());
    // A module that leaves the hub to its root never subscribes.
    auto* quiet = engine::SceneObject::Create("Quiet")->AddComponent<ControllerUI>();
    quiet->_subscribe = false;
    Step();
    EXPECT_FALSE(quiet->Listening());
}

// The repetition routed as a tap of the repetition button reaches Touch(BtnRepetition).
TEST_F(CoreTest, RepetitionAsTouch)
{
    MakeGame(0.5f);
    ui->_repetitionAsTouch = true;
    Seconds(3.6f);
    ASSERT_FALSE(root->_audioSourceDictor->IsPlaying());
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(root->_audioSourceDictor->IsPlaying());
}

// The hint: 8 s after its start (no taps), the hand taps on the answer, fades and hides, and
// the next comes 8 s after the hand's whole length; none while no answer waits.
TEST_F(CoreTest, HintCycle)
{
    MakeGame(0.5f);
    Seconds(2.05f); // the hint timer starts at 2.0 s
    ASSERT_TRUE(root->Hint().TimerIsRunning());
    Seconds(7.9f);
    EXPECT_FALSE(cursor->GetSceneObject()->ActiveSelf());
    Seconds(0.2f);
    ASSERT_TRUE(cursor->GetSceneObject()->ActiveSelf());
    const int first = engine::Time::FrameCount();
    EXPECT_EQ(cursor->GetTransform()->Position(), right->GetTransform()->Position());
    const float whole = cursor->GetDelayTimeRemaining();
    EXPECT_FLOAT_EQ(whole, 0.3f + 0.4f + 0.3f + 1.0f);
    EXPECT_NEAR(root->Hint().TimeRemaining(), whole + 8.0f, 0.25f);
    Seconds(1.0f);
    EXPECT_FALSE(cursor->GetSceneObject()->ActiveSelf()) << "release, tap and the fades are over";
    ASSERT_TRUE(StepUntil([&] { return cursor->GetSceneObject()->ActiveSelf(); }, 1200)) << "the second hint";
    EXPECT_NEAR(float(engine::Time::FrameCount() - first) / 60.0f, whole + 8.0f, 0.25f);
    // No answer: the timer goes round without a hand.
    Seconds(1.5f);
    right->IsRight = false;
    root->Hint().SetTimeRemaining(0.0f);
    Step(2);
    EXPECT_FALSE(cursor->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(root->Hint().TimeRemaining(), 8.0f, 0.05f);
}

// StartHint appends one entry each call; StopHint keeps the time and a later start goes on from
// it; Dispose takes the moving entry out and leaves an on-place one.
TEST_F(CoreTest, HintEntries)
{
    MakeGame(0.5f);
    Seconds(2.5f);
    auto& hint = root->Hint();
    hint.StartHint();
    EXPECT_EQ(hint.Operations().size(), 2u);
    hint.SetTimeRemaining(4.0f);
    hint.StopHint();
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(hint.TimeRemaining(), 4.0f);
    hint.StartHint();
    EXPECT_EQ(hint.Operations().size(), 3u);
    Seconds(1.0f);
    EXPECT_NEAR(hint.TimeRemaining(), 3.0f, 0.05f);
    hint.Dispose();
    EXPECT_EQ(hint.Operations().size(), 3u) << "on-place entries stay";

    CursorController moving(root, {800, 500, 0}, cursor, true);
    moving.StartHint();
    moving.StartHint();
    moving.Dispose();
    EXPECT_EQ(moving.Operations().size(), 1u);
    // The moving hand starts at the screen centre and goes to the answer.
    moving.SetTimeRemaining(0.0f);
    moving.Execute(0.0f);
    EXPECT_TRUE(cursor->GetSceneObject()->ActiveSelf());
    Seconds(0.35f);
    EXPECT_NE(cursor->GetTransform()->Position(), right->GetTransform()->Position());
    Seconds(1.0f);
    EXPECT_NEAR(cursor->GetTransform()->Position().x, right->GetTransform()->Position().x, 1.0f);
}

// Twice started, each expiry runs the hint twice; the reset stop puts the timer back to 8 s, the
// cursor's hide takes a hand on the way at once, and the restore runs it on without another entry.
TEST_F(CoreTest, HintStopForms)
{
    MakeGame(0.5f);
    Seconds(2.5f);
    auto& hint = root->Hint();
    hint.StartHint();
    hint.SetTimeRemaining(0.0f);
    Step();
    EXPECT_TRUE(cursor->GetSceneObject()->ActiveSelf());
    hint.StopHintAndReset();
    EXPECT_TRUE(cursor->GetSceneObject()->ActiveSelf()) << "the hand on its way goes on";
    hint.HideCursor();
    EXPECT_FALSE(cursor->GetSceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(hint.TimeRemaining(), 8.0f);
    EXPECT_FALSE(hint.TimerIsRunning());
    hint.RestoreHint();
    EXPECT_TRUE(hint.TimerIsRunning());
    EXPECT_EQ(hint.Operations().size(), 2u);
    // A hidden hand's old steps never switch a new hint off.
    hint.SetTimeRemaining(0.0f);
    Step();
    Seconds(0.5f);
    EXPECT_TRUE(cursor->GetSceneObject()->ActiveSelf());
}

// The end: hint frozen, pending calls cancelled, voices stopped (music on), repetition hidden and
// megaphone shown, the megaphone hidden after the end voice, the finish after it and 0.5 s.
TEST_F(CoreTest, EndTimeline)
{
    MakeGame(0.5f);
    Seconds(2.5f);
    FreshEvents();
    int pending = 0;
    root->StartWithDelay([&] { ++pending; }, 0.5f);
    root->End();
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("hideRepeat", "showMegafone"));
    EXPECT_FALSE(root->Hint().TimerIsRunning());
    EXPECT_FALSE(ui->Listening());
    EXPECT_TRUE(root->_audioSourceBGMusic->IsPlaying());
    Seconds(0.95f);
    EXPECT_TRUE(FreshEvents().empty());
    EXPECT_EQ(pending, 0);
    Seconds(0.1f);
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("hideMegafone"));
    Seconds(0.4f);
    EXPECT_TRUE(FreshEvents().empty());
    Seconds(0.1f);
    EXPECT_THAT(FreshEvents(), ::testing::ElementsAre("finish"));
}

// The right active button's place, for the games whose any button can be right: the first right
// one that is active, lifted as asked; none without a right one active.
TEST_F(LsTest, TheRightActiveButtonsPlaceIsTheFirstRightOneShown)
{
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<FindableBtnScript*> scripts;
    for (int i = 0; i < 3; ++i) {
        auto* rt = Rect("Findable" + std::to_string(i), canvas, {-300.0f + 300 * float(i), 0}, {100, 100});
        buttons.emplace_back(rt->GetSceneObject()->AddComponent<engine::Button>());
        scripts.push_back(rt->GetSceneObject()->AddComponent<FindableBtnScript>());
    }
    engine::Vector3 at;
    EXPECT_FALSE(FindableBtnScript::RightActivePosition(buttons, at));
    scripts[0]->isRight = scripts[2]->isRight = true;
    buttons[0]->GetSceneObject()->SetActive(false);
    ASSERT_TRUE(FindableBtnScript::RightActivePosition(buttons, at, {0, 110, 0}));
    EXPECT_NEAR((at - (buttons[2]->GetTransform()->Position() + engine::Vector3{0, 110, 0})).Magnitude(), 0.0f, 1e-4f);
    buttons[0]->GetSceneObject()->SetActive(true);
    ASSERT_TRUE(FindableBtnScript::RightActivePosition(buttons, at));
    EXPECT_NEAR((at - buttons[0]->GetTransform()->Position()).Magnitude(), 0.0f, 1e-4f);
}

// The wrong wobble: a tilt one way over the swing, the other way over the swing, held for the
// settle and back over the settle; the one-time form swings for twice its click.
TEST_F(LsTest, AWobbleTiltsBothWaysHoldsAndSettlesBackByItsTimes)
{
    struct Case {
        float swing, settle;
        bool byClick;
    } cases[] = {{0.2f, 0.1f, true}, {0.1f, 0.1f, false}, {0.4f, 0.2f, false}};
    for (const auto& c : cases) {
        auto* object = Rect("Wobbly", canvas, {0, 0}, {100, 100})->GetSceneObject();
        auto* t = object->GetTransform();
        if (c.byClick) Recipes::Wobble(object, c.settle);
        else Recipes::Wobble(object, c.swing, c.settle);
        Seconds(c.swing);
        EXPECT_GT(t->Rotation().z, 0.05f) << "swing " << c.swing;
        Seconds(c.swing);
        EXPECT_LT(t->Rotation().z, -0.05f) << "swing " << c.swing;
        Seconds(c.settle);
        EXPECT_LT(t->Rotation().z, -0.05f) << "held, swing " << c.swing;
        Seconds(c.settle / 2);
        EXPECT_LT(t->Rotation().z, -0.01f) << "settling, swing " << c.swing;
        Seconds(c.settle / 2 + 0.05f);
        EXPECT_NEAR(t->Rotation().z, 0.0f, 1e-4f) << "swing " << c.swing;
        engine::Object::DestroyImmediate(object);
    }
}

} // namespace
} // namespace GameContents::ListenAndShow::test
