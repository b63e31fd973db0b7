/*
 * Runs tweens with chosen frame lengths and compares the tweened values, the callbacks and the log
 * with figures worked out beforehand. Many tests build a tween on the fixture's float through
 * ValueTween, chain its settings before the first Step and read the float back; others tween a
 * Transform or locals captured by reference. That order matters, since a tween takes its start
 * when it begins to run and some settings are refused afterwards. RestartEngine gives a test a
 * fresh engine where tweens or defaults from before would disturb the figures.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

class TweenTimingTest : public test::EngineTest {
protected:
    Transform* MakeTransform(const char* name = "Mover") { return SceneObject::Create(name)->GetTransform(); }
    float value = 0;
    // Both lambdas go through the fixture, so tweens made here share one `value`. A test that
    // makes several in turn lets the earlier one end or kills it, and resets `value` where the
    // next needs a known start.
    Tween ValueTween(float end, float duration)
    {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

TEST_F(TweenTimingTest, DelayedMoveEndsOnTheFrameThatCrossesDelayPlusDuration)
{
    struct Case {
        float dt;
        int endFrame; // the first frame whose time reaches 1.5 s
    };
    // The end frame is 1.5 s divided by the frame length: 1.5 / 0.25 = 6, 1.5 * 60 = 90.
    for (Case c : {Case{0.1f, 15}, Case{1.0f / 60.0f, 90}, Case{0.25f, 6}, Case{1.0f / 30.0f, 45}}) {
        RestartEngine();
        Transform* t = MakeTransform();
        int completes = 0;
        DOMove(t, Vector3(10, 0, 0), 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
        // One frame before the end the move has run for at least about 1 - dt seconds at 10 units
        // per second, so with dt 0.25 it stands near 7.5.
        Step(c.endFrame - 1, c.dt);
        EXPECT_LT(t->Position().x, 10.0f) << "dt " << c.dt;
        EXPECT_GE(t->Position().x, 10 * (1 - c.dt) - 1e-3f) << "dt " << c.dt; // one frame short
        EXPECT_EQ(completes, 0) << "dt " << c.dt;
        Step(1, c.dt);
        EXPECT_FLOAT_EQ(t->Position().x, 10.0f) << "dt " << c.dt;
        EXPECT_EQ(completes, 1) << "dt " << c.dt;
        // Extra frames show that the completion is not raised again.
        Step(10, c.dt);
        EXPECT_EQ(completes, 1) << "dt " << c.dt;
        EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
    }
}

TEST_F(TweenTimingTest, NothingMovesDuringTheDelayAndTheStartIsTakenAfterIt)
{
    Transform* t = MakeTransform();
    DOMoveX(t, 4, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Step(4, 0.1f); // 0.4 s: still waiting
    t->SetPosition(Vector3(2, 0, 0)); // moved by someone else before the tween starts
    Step(1, 0.1f);                    // 0.5 s: the tween starts from 2
    EXPECT_NEAR(t->Position().x, 2.0f, 1e-4f);
    // Half of the way from 2 to 4. A start taken when the tween was made would be 0 and give 2
    // here.
    Step(5, 0.1f);
    EXPECT_NEAR(t->Position().x, 3.0f, 1e-4f);
}

TEST_F(TweenTimingTest, DefaultEaseIsOutQuadAndCanBeChanged)
{
    EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
    ValueTween(1, 1.0f);
    Step(5, 0.1f);
    // OutQuad half way: 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_NEAR(value, 0.75f, 1e-4f);
    // Brings the first tween to its end, so it no longer writes `value` when the second one runs.
    Step(5, 0.1f);

    Tweens::SetDefaultEase(Ease::Linear);
    value = 0;
    ValueTween(1, 1.0f);
    Step(5, 0.1f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    RestartEngine(); // the default belongs to the engine
    EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
}

TEST_F(TweenTimingTest, LoopTypesEndWhereTheyShould)
{
    struct Case {
        int loops;
        LoopType type;
        float end;
    };
    const Case cases[] = {
        {3, LoopType::Restart, 2.0f},     // each loop 0 -> 2
        {2, LoopType::Yoyo, 0.0f},        // there and back
        {3, LoopType::Yoyo, 2.0f},        // there, back, there
        {3, LoopType::Incremental, 6.0f}, // 0 -> 2 -> 4 -> 6
    };
    for (const Case& c : cases) {
        value = 0;
        int steps = 0, completes = 0;
        ValueTween(2, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completes;
        });
        // Ten frames of 0.1 s for each loop. The step callback counts the last loop too, and the
        // completion comes once for the whole tween.
        Step(int(c.loops * 10), 0.1f);
        EXPECT_FLOAT_EQ(value, c.end) << "loops " << c.loops << " type " << int(c.type);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTimingTest, LoopsInBetween)
{
    Tween yoyo = ValueTween(2, 1.0f).SetEase(Ease::Linear).SetLoops(4, LoopType::Yoyo);
    Step(15, 0.1f); // half way back in the second loop
    EXPECT_NEAR(value, 1.0f, 1e-4f);
    // Two and a half loops are left, and they would go on writing `value` under the next tween.
    yoyo.Kill();
    value = 0;
    Tween inc = ValueTween(2, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    // 2.5 s: two whole loops add 2 each and half of the third adds 1, which makes 5.
    Step(25, 0.1f);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    EXPECT_EQ(inc.CompletedLoops(), 2);
    // Duration counts the loops unless told otherwise, so an endless tween is infinitely long
    // while one loop stays 1 s.
    EXPECT_TRUE(std::isinf(inc.Duration()));
    EXPECT_FLOAT_EQ(inc.Duration(false), 1.0f);
}

TEST_F(TweenTimingTest, UnscaledTweensRunWhileTimeIsStopped)
{
    float scaled = 0, unscaled = 0;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    Step(5, 0.1f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-4f);
    // At scale 2 a frame of 0.1 s adds 0.2 to the scaled tween and still 0.1 to the unscaled one.
    Time::SetTimeScale(2);
    Step(1, 0.1f);
    EXPECT_NEAR(scaled, 0.2f, 1e-4f);
    EXPECT_NEAR(unscaled, 0.6f, 1e-4f);
    Time::SetTimeScale(1);
}

TEST_F(TweenTimingTest, TimeScalesOfTheTweenAndOfAllTweens)
{
    // 0.4 s at the tween's own half speed is 0.2.
    ValueTween(1, 1.0f).SetEase(Ease::Linear).SetTimeScale(0.5f);
    Step(4, 0.1f);
    EXPECT_NEAR(value, 0.2f, 1e-4f);
    // The two scales multiply: 0.1 * 0.5 * 2 adds 0.1 to the 0.2 reached so far.
    Tweens::SetTimeScale(2);
    Step(1, 0.1f);
    EXPECT_NEAR(value, 0.3f, 1e-4f);
}

TEST_F(TweenTimingTest, DelayedCallsOnScaledAndUnscaledTime)
{
    int unscaledCalls = 0, scaledCalls = 0;
    // Delayed calls run on unscaled time by default; the false in the next one puts it on scaled
    // time. At scale 0.5 three frames are 0.3 s unscaled but 0.15 s scaled, so the second call
    // needs six frames.
    Tweens::DelayedCall(0.3f, [&] { ++unscaledCalls; });
    Tweens::DelayedCall(0.3f, [&] { ++scaledCalls; }, false);
    Time::SetTimeScale(0.5f);
    Step(3, 0.1f);
    EXPECT_EQ(unscaledCalls, 1);
    EXPECT_EQ(scaledCalls, 0);
    Step(3, 0.1f);
    EXPECT_EQ(scaledCalls, 1);
    // More frames show that neither call repeats.
    Step(5, 0.1f);
    EXPECT_EQ(unscaledCalls + scaledCalls, 2);
    Time::SetTimeScale(1);

    // Completing a delayed call makes the call; killing it does not.
    int completed = 0, killed = 0;
    Tween a = Tweens::DelayedCall(5, [&] { ++completed; });
    Tween b = Tweens::DelayedCall(5, [&] { ++killed; });
    a.Complete();
    b.Kill();
    // 10 s, well past both delays of 5 s: the completed call is not made a second time and the
    // killed one stays silent.
    Step(100, 0.1f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 0);
}

TEST_F(TweenTimingTest, LateAndFixedPhases)
{
    // A behaviour-free probe: a frame hook in Update sees the value before the normal and late
    // tween steps of that frame.
    float normal = 0, late = 0, fixed = 0;
    std::vector<float> seenInUpdate;
    // The hook stores `late` as it stands in Update, so the first sample is still 0 although the
    // tween moves in that same frame.
    engine->AddPhaseCallback(FramePhase::Update, [&] { seenInUpdate.push_back(late); });
    Tweens::To([&] { return normal; }, [&](float v) { normal = v; }, 1, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return late; }, [&](float v) { late = v; }, 1, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdateType::Late);
    Tweens::To([&] { return fixed; }, [&](float v) { fixed = v; }, 1, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdateType::Fixed);
    Time::SetFixedDeltaTime(0.05f);
    Step(3, 0.1f);
    EXPECT_NEAR(normal, 0.3f, 1e-4f);
    EXPECT_NEAR(late, 0.3f, 1e-4f);
    EXPECT_NEAR(fixed, 0.3f, 1e-3f); // two fixed steps of 0.05 per frame
    ASSERT_EQ(seenInUpdate.size(), 3u);
    EXPECT_EQ(seenInUpdate[0], 0.0f);

    float manual = 0;
    Tweens::To([&] { return manual; }, [&](float v) { manual = v; }, 1, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdateType::Manual);
    // Frames do not move a Manual tween. ManualUpdate does, and 0.25 s of its 1 s gives 0.25.
    Step(3, 0.1f);
    EXPECT_EQ(manual, 0.0f);
    Tweens::ManualUpdate(0.25f, 0.25f);
    EXPECT_NEAR(manual, 0.25f, 1e-4f);
}

TEST_F(TweenTimingTest, CallbacksComeInOrder)
{
    std::vector<std::string> calls;
    int updates = 0;
    ValueTween(1, 0.2f)
        .SetDelay(0.1f)
        .SetLoops(2)
        .OnStart([&] { calls.push_back("start"); })
        .OnPlay([&] { calls.push_back("play"); })
        .OnUpdate([&] { ++updates; })
        .OnStepComplete([&] { calls.push_back("step"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    Step(1, 0.05f);
    EXPECT_TRUE(calls.empty()); // the delay
    // The first of these frames ends 0.15 s after the start, which is 0.05 s into the tween. The
    // fifth passes the end of the second loop, and the rest find the tween gone.
    Step(10, 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "play", "step", "step", "complete", "kill"}));
    EXPECT_EQ(updates, 5); // at 0.05, 0.15, then 0.05 and 0.15 of the second loop, then its end
}

TEST_F(TweenTimingTest, PauseAndPlay)
{
    std::vector<std::string> calls;
    Tween t = ValueTween(1, 1.0f).SetEase(Ease::Linear).OnPause([&] { calls.push_back("pause"); }).OnPlay([&] {
        calls.push_back("play");
    });
    Step(2, 0.1f);
    t.Pause();
    // Pausing a paused tween does nothing: the list below holds one "pause".
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Step(5, 0.1f);
    EXPECT_NEAR(value, 0.2f, 1e-4f);
    // The five paused frames do not count, so three more frames lead from 0.2 to 0.5. The first
    // "play" in the list comes from the tween's start, the second from this call.
    t.TogglePause();
    Step(3, 0.1f);
    EXPECT_NEAR(value, 0.5f, 1e-4f);
    EXPECT_EQ(calls, (std::vector<std::string>{"play", "pause", "play"}));
}

TEST_F(TweenTimingTest, RestartRewindGotoAndFlip)
{
    int completes = 0;
    // Without SetAutoKill(false) the tween would be killed on completion, and the handle could not
    // rewind or restart it below.
    Tween t = ValueTween(1, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completes; });
    Step(12, 0.1f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(value, 1.0f);

    // Rewind writes the start value at once, without waiting for a frame.
    t.Rewind();
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(t.IsComplete());
    Step(2, 0.1f);
    EXPECT_EQ(value, 0.0f); // rewound tweens wait paused

    t.Goto(0.25f);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
    EXPECT_NEAR(t.Elapsed(), 0.25f, 1e-5f);
    // The second argument lets the tween play on from the new place; the Goto above left it
    // paused.
    t.Goto(0.5f, true);
    Step(1, 0.1f);
    EXPECT_NEAR(value, 0.6f, 1e-4f);

    // Runs backwards from 0.6: two frames of 0.1 s lead to 0.4.
    t.Flip();
    Step(2, 0.1f);
    EXPECT_NEAR(value, 0.4f, 1e-4f);
    Step(10, 0.1f);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(t.IsPlaying()); // reaching the start backwards pauses

    // Plays forwards again in spite of the Flip. The count then stands at 2, so reaching the start
    // backwards did not count as a completion.
    t.Restart();
    Step(10, 0.1f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completes, 2);
    // The tween already stands at its end, so this jump does not raise the completion a third
    // time.
    t.Goto(5); // past the end: complete again
    EXPECT_EQ(completes, 2);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTimingTest, RestartReplaysTheDelayOnlyWhenAskedTo)
{
    // A changeDelayTo of -1 keeps the delay of 0.5 s. Of the 0.5 s after the restart that delay
    // uses all, no delay leaves 0.5, and a delay of 0.2 leaves 0.3.
    struct Case {
        bool includeDelay;
        float changeDelayTo;
        float valueAfterHalfASecond; // of the restarted 0 -> 1 over 1 s
    };
    for (Case c : {Case{true, -1, 0.0f}, Case{false, -1, 0.5f}, Case{true, 0.2f, 0.3f}}) {
        SCOPED_TRACE(testing::Message() << "includeDelay " << c.includeDelay << ", changeDelayTo " << c.changeDelayTo);
        RestartEngine();
        value = 0;
        Tween t = ValueTween(1, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).SetAutoKill(false);
        Step(8, 0.1f); // 0.3 s into the tween
        ASSERT_NEAR(value, 0.3f, 1e-4f);
        t.Restart(c.includeDelay, c.changeDelayTo);
        // The value goes back at once, even when a delay has to pass first.
        EXPECT_EQ(value, 0.0f);
        Step(5, 0.1f);
        EXPECT_NEAR(value, c.valueAfterHalfASecond, 1e-4f);
    }
}

TEST_F(TweenTimingTest, CompleteAndKillWithComplete)
{
    std::vector<std::string> calls;
    Tween t = ValueTween(3, 1.0f).SetDelay(1).OnComplete([&] { calls.push_back("complete"); }).OnKill([&] {
        calls.push_back("kill");
    });
    // Skips the delay and the run: the end value is set within this call, and the kill follows the
    // completion because the tween kills itself by default.
    t.Complete(); // before it even started
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(t.IsActive());

    value = 0;
    calls.clear();
    Tween endless = ValueTween(2, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        calls.push_back("complete");
    });
    Step(15, 0.1f); // in the second (backward) loop
    // An endless tween has no last loop to jump to, so it completes the loop it is in. The second
    // yoyo loop runs from 2 back to 0.
    endless.Kill(true);
    EXPECT_EQ(value, 0.0f); // the end of that loop
    EXPECT_EQ(calls, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenTimingTest, HandlesOfDeadTweensAreInert)
{
    Tween t = ValueTween(1, 0.1f);
    Step(2, 0.1f);
    ASSERT_FALSE(t.IsActive());
    // The tween ended by itself, so the handle refers to nothing that runs. Each of these calls
    // has to be harmless, and the callback set below fails the test if it is ever called.
    t.Kill();
    t.Complete();
    t.Play();
    t.Restart();
    t.Goto(0.5f);
    t.SetEase(Ease::InBack).SetLoops(3).OnComplete([] { FAIL(); });
    Step(5, 0.1f);
    EXPECT_EQ(value, 1.0f);

    // A handle that never had a tween takes the same calls and reports a duration of 0.
    Tween empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_FALSE(empty.IsActive());
    empty.Kill(true);
    empty.SetDelay(1).OnComplete([] {});
    EXPECT_EQ(empty.Duration(), 0.0f);
}

TEST_F(TweenTimingTest, ZeroDurationSetsAtTheFirstStep)
{
    Transform* t = MakeTransform();
    int completes = 0;
    DOScale(t, 3.0f, 0).OnComplete([&] { ++completes; });
    // Making the tween does not touch the scale yet; even a duration of 0 waits for the next
    // frame.
    EXPECT_EQ(t->LocalScale(), Vector3::One());
    Step(1, 0.1f);
    EXPECT_EQ(t->LocalScale(), Vector3(3, 3, 3));
    EXPECT_EQ(completes, 1);

    // Endless loops of nothing play once instead of spinning.
    ValueTween(1, 0).SetLoops(-1);
    Step(1, 0.1f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "endless loops need a duration"));
}

TEST_F(TweenTimingTest, RelativeFromSnappingAndSpeed)
{
    Transform* t = MakeTransform();
    t->SetPosition(Vector3(1, 1, 0));
    // The end is an offset here: (1, 1, 0) + (2, 0, 0) = (3, 1, 0).
    DOMove(t, Vector3(2, 0, 0), 1).SetRelative().SetEase(Ease::Linear);
    Step(10, 0.1f);
    EXPECT_EQ(t->Position(), Vector3(3, 1, 0));

    // From(): starts at the given value at once and goes back to the current one.
    DOMoveY(t, 5, 1).From().SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(t->Position().y, 5.0f);
    // Half way from 5 back to 1 is 3.
    Step(5, 0.1f);
    EXPECT_NEAR(t->Position().y, 3.0f, 1e-4f);
    Step(5, 0.1f);
    EXPECT_FLOAT_EQ(t->Position().y, 1.0f);

    // From(value): from that value to the end.
    value = 7;
    ValueTween(10, 1).From(0).SetEase(Ease::Linear);
    EXPECT_EQ(value, 0.0f);
    Step(5, 0.1f);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    Step(5, 0.1f);

    // Snapping rounds; speed-based durations come from the distance.
    DOMoveX(t, 0.0f, 1, true).SetEase(Ease::Linear);
    Step(4, 0.1f);
    EXPECT_EQ(t->Position().x, 2.0f); // 3 - 1.2 rounded
    // Ends the snapping move at x = 0, from where the next move measures its distance.
    Step(10, 0.1f);
    // With SetSpeedBased the 2 is a speed and no longer a duration: 4 units take 2 s, and after 1
    // s the object is at 2.
    Tween speed = DOMove(t, Vector3(4, 1, 0), 2).SetSpeedBased().SetEase(Ease::Linear); // 4 units at 2 per second
    Step(10, 0.1f);
    EXPECT_NEAR(t->Position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(speed.Duration(), 2.0f, 1e-5f);
    Step(10, 0.1f);
    EXPECT_EQ(t->Position(), Vector3(4, 1, 0));
}

TEST_F(TweenTimingTest, SettingsThatNeedAnUnstartedTweenWarnAfterwards)
{
    Tween t = ValueTween(1, 1);
    // One frame starts the tween, and from then on its start and end are fixed.
    Step(1, 0.1f);
    t.SetRelative().From(5);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "SetRelative has no effect once the tween has started"));
    // OutQuad at 0.1 is 1 - 0.9^2 = 0.19, the value of a plain 0 to 1 tween, so From(5) changed
    // nothing either.
    EXPECT_NEAR(value, 0.19f, 1e-4f);
}

TEST_F(TweenTimingTest, ValueTypes)
{
    int i = 0;
    Color c = Color::Black();
    Vector2 v2;
    Vector4 v4;
    Rect r;
    Quaternion q;
    Tweens::To([&] { return i; }, [&](int x) { i = x; }, 10, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color::White(), 1).SetEase(Ease::Linear);
    Tweens::To([&] { return v2; }, [&](Vector2 x) { v2 = x; }, Vector2(2, 4), 1).SetEase(Ease::Linear);
    Tweens::To([&] { return v4; }, [&](Vector4 x) { v4 = x; }, Vector4(1, 2, 3, 4), 1).SetEase(Ease::Linear);
    Tweens::To([&] { return r; }, [&](Rect x) { r = x; }, Rect(0, 0, 10, 20), 1).SetEase(Ease::Linear);
    Tweens::To([&] { return q; }, [&](Quaternion x) { q = x; }, Quaternion::Euler(0, 0, 90), 1).SetEase(Ease::Linear);
    // Half way on a linear ease each type stands midway between its start and end: black to white
    // is 0.5 with alpha still 1, and 0 to 90 degrees is 45.
    Step(5, 0.1f);
    EXPECT_EQ(i, 5);
    EXPECT_EQ(c, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(v2, Vector2(1, 2));
    EXPECT_EQ(v4, Vector4(0.5f, 1, 1.5f, 2));
    EXPECT_EQ(r, Rect(0, 0, 5, 10));
    EXPECT_NEAR(q.EulerAngles().z, 45.0f, 1e-3f);

    std::vector<float> seen;
    // This form takes its start as an argument and needs no getter. The setter is called once a
    // frame, first with 0.9, so the start value 1 is not passed to it.
    Tweens::Float(1, 0, 1, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Step(10, 0.1f);
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_NEAR(seen[0], 0.9f, 1e-4f);
    EXPECT_EQ(seen.back(), 0.0f);
}

TEST_F(TweenTimingTest, CustomEasesFromFunctionsAndCurves)
{
    // An object with an Evaluate(float) can serve as an ease. This one jumps at half time, so the
    // value is 0 at 0.4 s and 1 at 0.6 s.
    struct StepCurve {
        float Evaluate(float t) const { return t < 0.5f ? 0.0f : 1.0f; }
    };
    ValueTween(1, 1).SetEase(StepCurve{});
    Step(4, 0.1f);
    EXPECT_EQ(value, 0.0f);
    Step(2, 0.1f);
    EXPECT_EQ(value, 1.0f);
    float other = 0;
    // A plain function works as well: 0.5^3 = 0.125.
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 1).SetEase([](float t) { return t * t * t; });
    Step(5, 0.1f);
    EXPECT_NEAR(other, 0.125f, 1e-4f);
}

TEST_F(TweenTimingTest, CallbacksMayKillAndStartTweens)
{
    int started = 0;
    // Declared before the lambda, which captures both handles by reference. `first` is assigned
    // only when the chain returns, which is before any frame can run the callback.
    Tween second;
    Tween first = ValueTween(1, 0.3f).OnUpdate([&] {
        // OutQuad is at 1 - (2/3)^2 = 0.56 after the first 0.1 s, so the branch is taken at once.
        // The IsValid check keeps it from being taken twice.
        if (value > 0.5f && !second.IsValid()) {
            second = Tweens::DelayedCall(0.1f, [&] { ++started; }, false);
            first.Kill(); // itself, from its own callback
        }
    });
    Step(10, 0.1f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(started, 1);
    EXPECT_LT(value, 1.0f);

    // A callback that throws is logged and the tween goes on.
    value = 0;
    ValueTween(1, 0.2f).OnUpdate([] { throw std::runtime_error("boom"); });
    Step(3, 0.1f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Exception in tween OnUpdate: boom"));

    // A setter that throws kills its tween only.
    float other = 0;
    // This tween is made before the healthy one, which must still reach its end.
    Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("bad setter"); }, 1, 1);
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 0.2f);
    Step(3, 0.1f);
    EXPECT_EQ(other, 1.0f);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "bad setter"));
    // One tween was killed by its exception and the other completed, so none is left.
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

// Hosts a routine that waits on tweens and notes in `steps` how far it has come.
struct Waiter : Behaviour {
    std::vector<std::string> steps;
    Routine Run(Transform* t)
    {
        co_await DOMoveX(t, 2, 0.2f).WaitForCompletion();
        steps.push_back("moved");
        Tween spin = DORotate(t, Vector3(0, 0, 90), 10);
        // Copies the handle, so the call does not depend on the routine's local variable.
        Tweens::DelayedCall(0.1f, [spin] { spin.Kill(); });
        // The spin would take 10 s; the wait ends early because the call above kills it.
        co_await spin.WaitForKill();
        steps.push_back("killed");
    }
};

TEST_F(TweenTimingTest, RoutinesWaitForTweens)
{
    auto* waiter = SceneObject::Create("Waiter")->AddComponent<Waiter>();
    Transform* t = MakeTransform();
    waiter->StartRoutine(waiter->Run(t));
    Step(3, 0.1f); // the move ends in frame 2; the routine sees it in frame 3
    EXPECT_EQ(waiter->steps, (std::vector<std::string>{"moved"}));
    Step(1, 0.1f);
    EXPECT_EQ(waiter->steps, (std::vector<std::string>{"moved", "killed"}));
}

TEST_F(TweenTimingTest, OffTheFrameThreadNoTween)
{
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0); // the manager exists before the other thread asks
    Tween made;
    // The join comes before `made` is read, so the two threads do not touch it at once. The
    // refused tween shows as an invalid handle and an error in the log.
    std::thread([&] { made = ValueTween(1, 1); }).join();
    EXPECT_FALSE(made.IsValid());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "on the frame thread only"));
}

TEST_F(TweenTimingTest, NoEngineNoTween)
{
    // Takes the engine away; making a tween must then log an error and give back an invalid
    // handle.
    engine.reset();
    Tween t = Tweens::To([] { return 0.0f; }, [](float) {}, 1, 1);
    EXPECT_FALSE(t.IsValid());
    EXPECT_TRUE(log->Contains(LogLevel::Error, "no engine is running"));
    // Leaves the fixture with a running engine again.
    RestartEngine();
}

} // namespace
} // namespace engine
