/*
 * Builds sequences out of short float tweens, intervals, callbacks and other sequences, and checks
 * the timeline they form: its duration, the values at chosen moments, and the order and time of
 * callbacks. Line makes a tween on a local float, Mark makes a callback that records its name with
 * the fixture's time, and StepTenths advances that time together with the engine. A direct call to
 * Step leaves the fixture's time alone, so tests that compare marks go through StepTenths.
 */
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <string>
#include <vector>

namespace engine {
namespace {

class SequenceTest : public test::EngineTest {
protected:
    // A linear tween of `slot` to `end` over `duration`, for timelines that are easy to read.
    Tween Line(float& slot, float end, float duration)
    {
        return Tweens::To([&slot] { return slot; }, [&slot](float v) { slot = v; }, end, duration).SetEase(Ease::Linear);
    }
    // Records "name@time" where time is the sequence's elapsed time when the callback ran.
    std::function<void()> Mark(const char* name)
    {
        // Time is written in whole tenths, and the added 0.5 rounds away the drift from summing
        // 0.1f. Only the pointer to the name is kept until the callback runs, so the text has to
        // live that long, as a literal does.
        return [this, name] { marks.push_back(std::string(name) + "@" + std::to_string(int(elapsed * 10 + 0.5f))); };
    }
    void StepTenths(int n)
    {
        for (int i = 0; i < n; ++i) {
            // Time moves on before the step, so a callback records the end of the step it runs in:
            // one placed at 0 is recorded as @1.
            elapsed += 0.1f;
            Step(1, 0.1f);
        }
    }
    std::vector<std::string> marks;
    float elapsed = 0;
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbacksFireAtTheirTimes)
{
    float a = 0, b = 0, c = 0;
    Sequence seq = Tweens::Sequence();
    seq.AppendCallback(Mark("begin"))
        .Append(Line(a, 1, 0.5f).OnComplete(Mark("a-done")))
        .Join(Line(b, 1, 0.3f).OnComplete(Mark("b-done")))
        .AppendInterval(0.4f)
        .AppendCallback(Mark("after-interval"))
        .Append(Line(c, 1, 0.2f).OnStart(Mark("c-start")))
        .InsertCallback(0.7f, Mark("inserted"))
        .OnComplete(Mark("seq-done"));
    // Join starts b beside a at 0, so only 0.5 + 0.4 + 0.2 add up. The callback inserted at 0.7
    // falls inside the interval and adds no time.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.1f);

    StepTenths(3);
    EXPECT_NEAR(a, 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    StepTenths(10);
    EXPECT_EQ(marks, (std::vector<std::string>{"begin@1", "b-done@3", "a-done@5", "inserted@7", "after-interval@9",
                                               "c-start@9", "seq-done@11"}));
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, NestedDelaysPrependAndInsert)
{
    // Like a reward box: grow after a delay while others fade; then a delayed move.
    float grow = 0, fade = 1, move = 0;
    Sequence seq = Tweens::Sequence();
    // Delays count towards the length: grow waits 1 s and ends at 1.5, fade runs beside it from 0
    // to 1, and move waits until 2.5 and ends at 3.5. The prepended interval then shifts all of it
    // by 0.5, to 4.0.
    seq.Append(Line(grow, 1, 0.5f).SetDelay(1))
        .Join(Line(fade, 0, 1))
        .Append(Line(move, 1, 1).SetDelay(1))
        .Prepend(Line(grow, 0.5f, 0)) // a zero-length step at the start shifts nothing visible
        .PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(seq.Duration(), 4.0f);
    StepTenths(10); // 1.0: the prepended interval, then the fade half way
    EXPECT_FLOAT_EQ(grow, 0.5f);
    EXPECT_NEAR(fade, 0.5f, 1e-4f);
    StepTenths(10); // 2.0: the grow runs from 1.5 to 2.0
    EXPECT_FLOAT_EQ(grow, 1.0f);
    EXPECT_EQ(move, 0.0f);
    StepTenths(15); // 3.5: the move runs from 3.0
    EXPECT_NEAR(move, 0.5f, 1e-4f);
    StepTenths(5);
    EXPECT_FLOAT_EQ(move, 1.0f);
    EXPECT_FALSE(seq.IsActive());

    float x = 0;
    Sequence ins = Tweens::Sequence();
    ins.Insert(0.5f, Line(x, 2, 0.5f)).InsertCallback(0.2f, Mark("early"));
    EXPECT_FLOAT_EQ(ins.Duration(), 1.0f);
    StepTenths(8);
    // Placed at 0.5, the tween is 0.3 s into its 0.5 s by now: 2 * 0.6 = 1.2.
    EXPECT_NEAR(x, 1.2f, 1e-4f);
}

TEST_F(SequenceTest, LoopsOfASequence)
{
    float x = 0;
    int callbacks = 0, steps = 0;
    Sequence restart = Tweens::Sequence();
    restart.AppendCallback([&] { ++callbacks; })
        .Append(Line(x, 1, 0.3f))
        .Append(Line(x, 3, 0.2f))
        .SetLoops(3)
        .OnStepComplete([&] { ++steps; });
    Step(7, 0.1f); // 0.2 s into the second loop: back to the start and on again
    // This is 0.2 of the first tween's 0.3 s counted from 0, although the loop before ended at 3:
    // a restart goes back to the value x began with.
    EXPECT_NEAR(x, 2.0f / 3.0f, 1e-4f);
    EXPECT_EQ(callbacks, 2);
    Step(8, 0.1f);
    EXPECT_FLOAT_EQ(x, 3.0f);
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(steps, 3);

    x = 0;
    Sequence yoyo = Tweens::Sequence();
    yoyo.Append(Line(x, 1, 0.5f)).Append(Line(x, 2, 0.5f)).SetLoops(2, LoopType::Yoyo);
    Step(13, 0.1f); // 0.3 s back from the end
    // The timeline is back at 0.7 s, which is 0.2 s into the second tween from 1 to 2: 1 + 0.4.
    EXPECT_NEAR(x, 1.4f, 1e-4f);
    Step(7, 0.1f);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FALSE(yoyo.IsActive());

    // An endless bob of relative moves, like a wagon: it stays around where it began.
    Transform* t = SceneObject::Create("Wagon")->GetTransform();
    Sequence bob = Tweens::Sequence();
    // The moves sum to 0.2 - 0.4 + 0.2 = 0 over one second. Being relative, they would pile up any
    // remainder loop after loop.
    bob.Append(DOBlendableLocalMoveBy(t, Vector3(0, 0.2f, 0), 0.25f))
        .Append(DOBlendableLocalMoveBy(t, Vector3(0, -0.4f, 0), 0.5f))
        .Append(DOBlendableLocalMoveBy(t, Vector3(0, 0.2f, 0), 0.25f).SetEase(Ease::Linear))
        .SetLoops(-1);
    Step(40, 0.1f); // four whole loops
    EXPECT_NEAR(t->LocalPosition().y, 0.0f, 1e-4f);
    Step(1, 0.1f);
    EXPECT_GT(t->LocalPosition().y, 0.0f);
    bob.Kill();
}

TEST_F(SequenceTest, NestedSequences)
{
    float x = 0, y = 0;
    Sequence inner = Tweens::Sequence();
    // One pass lasts 0.2 s and the yoyo doubles it, so the outer sequence takes 0.4 + 0.2 = 0.6 s.
    // The callback sits at the turning point and is recorded once, not again on the way back.
    inner.Append(Line(x, 1, 0.2f)).AppendCallback(Mark("inner-end")).SetLoops(2, LoopType::Yoyo);
    Sequence outer = Tweens::Sequence();
    outer.Append(inner).Append(Line(y, 1, 0.2f)).OnComplete(Mark("outer-end"));
    EXPECT_TRUE(inner.IsNested());
    // Control goes through the outermost sequence.
    inner.Kill();
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "killed with its sequence"));
    EXPECT_TRUE(inner.IsActive());
    EXPECT_FLOAT_EQ(outer.Duration(), 0.6f);
    StepTenths(2);
    EXPECT_FLOAT_EQ(x, 1.0f);
    StepTenths(2);
    EXPECT_FLOAT_EQ(x, 0.0f);
    StepTenths(2);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_EQ(marks, (std::vector<std::string>{"inner-end@2", "outer-end@6"}));
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, CompleteAndKillSequences)
{
    float x = 0;
    int skipped = 0, done = 0, killed = 0;
    Sequence quiet = Tweens::Sequence();
    quiet.Append(Line(x, 1, 1)).AppendCallback([&] { ++skipped; }).OnComplete([&] { ++done; });
    // Plain Complete goes to the end value without a step and runs OnComplete, but leaves out
    // callbacks on the timeline; Complete(true) below runs those too.
    quiet.Complete();
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_EQ(skipped, 0);
    EXPECT_EQ(done, 1);

    Sequence loud = Tweens::Sequence();
    loud.Append(Line(x, 0, 1)).AppendCallback([&] { ++skipped; });
    loud.Complete(true);
    EXPECT_EQ(skipped, 1);
    EXPECT_FLOAT_EQ(x, 0.0f);

    Tween child = Line(x, 5, 1).OnKill([&] { ++killed; });
    Sequence s = Tweens::Sequence();
    s.Append(child);
    Step(5, 0.1f);
    s.Kill();
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(child.IsActive());
    Step(10, 0.1f);
    EXPECT_NEAR(x, 2.5f, 1e-4f);
}

TEST_F(SequenceTest, CallbacksThatKillTheSequenceOrStartTweens)
{
    float x = 0, y = 0;
    Sequence seq = Tweens::Sequence();
    Tween started;
    // The callback starts an independent tween and then kills the very sequence that is running
    // it. The tween to 9 must not begin after that, while y still has to reach 1.
    seq.Append(Line(x, 1, 0.2f))
        .AppendCallback([&] {
            started = Line(y, 1, 0.2f);
            seq.Kill();
        })
        .Append(Line(x, 9, 1));
    Step(10, 0.1f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 1.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, WhatCannotGoIntoASequence)
{
    float x = 0;
    Sequence started = Tweens::Sequence();
    // The interval keeps the sequence running through the step; an empty one would complete in it,
    // as the last case of this test shows.
    started.AppendInterval(1);
    Step(1, 0.1f);
    started.Append(Line(x, 1, 1));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "a sequence cannot change once it has started"));

    Tween running = Line(x, 1, 1);
    Step(1, 0.1f);
    Sequence s = Tweens::Sequence();
    s.Append(running);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "a tween that has started cannot be added"));
    EXPECT_FLOAT_EQ(s.Duration(), 0.0f);

    Sequence self = Tweens::Sequence();
    self.Append(self);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "a sequence cannot contain itself"));

    Sequence twice = Tweens::Sequence();
    Tween one = Line(x, 1, 1);
    twice.Append(one);
    // No step has run since s was made, so s is still open to additions, and the refusal comes
    // only from the tween being in the other sequence.
    s.Append(one);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "the tween is in a sequence already"));
    one.SetDelay(2); // the sequence has placed it already
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "SetDelay has no effect once the tween is in a sequence"));
    // Still 1.0 and not 3.0, because the late delay of 2 changed nothing.
    EXPECT_FLOAT_EQ(twice.Duration(), 1.0f);

    Sequence endless = Tweens::Sequence();
    endless.Append(Line(x, 1, 0.5f).SetLoops(-1));
    EXPECT_FLOAT_EQ(endless.Duration(), 0.5f);

    Sequence empty = Tweens::Sequence();
    int done = 0;
    empty.OnComplete([&] { ++done; });
    Step(1, 0.1f);
    EXPECT_EQ(done, 1);
}

} // namespace
} // namespace engine
