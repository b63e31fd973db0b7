/*
 * Checks how a wait on a tween ends, with time moved only by explicit steps. AwaitCompletion ends
 * normally when the tween completes or is killed by hand, and as canceled when its token fires,
 * its target is destroyed or the engine restarts. AwaitKill ends at the kill, so completion alone
 * is not enough while auto-kill is off.
 */
#include "engine/async/Delay.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAwait.h"

#include <string>
#include <vector>

namespace engine {
namespace {

class TweenAwaitTest : public test::EngineTest {};

// Runs up to its first co_await inside the call, which is why the test finds "start" before any
// step. `steps` is held by reference across the waits, so it must outlive the task.
Task<> MoveTwice(Transform* t, std::vector<std::string>& steps)
{
    steps.push_back("start");
    co_await AwaitCompletion(DOMoveX(t, 1, 0.2f));
    steps.push_back("first@" + std::to_string(t->Position().x));
    co_await AwaitCompletion(DOMoveX(t, 3, 0.2f));
    steps.push_back("second@" + std::to_string(t->Position().x));
}

TEST_F(TweenAwaitTest, AwaitingCompletion)
{
    Transform* t = SceneObject::Create("Mover")->GetTransform();
    std::vector<std::string> steps;
    Task<> task = MoveTwice(t, steps);
    EXPECT_EQ(steps, (std::vector<std::string>{"start"}));
    // Two steps of 0.1 cover the first 0.2 second move. The second tween is made only when the
    // coroutine resumes, so the task is still open.
    Step(2, 0.1f);
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_FALSE(task.IsCompleted());
    Step(3, 0.1f);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(steps, (std::vector<std::string>{"start", "first@1.000000", "second@3.000000"}));

    // Ended or empty handles do not wait; a kill ends the wait normally.
    EXPECT_TRUE(AwaitCompletion(Tween()).IsCompletedSuccessfully());
    Tween killed = DOMoveX(t, 0, 1);
    Task<> waiting = AwaitCompletion(killed);
    Step(1, 0.1f);
    EXPECT_FALSE(waiting.IsCompleted());
    killed.Kill();
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_TRUE(AwaitCompletion(killed).IsCompletedSuccessfully());
}

TEST_F(TweenAwaitTest, CancellationStopsTheTweenOrCompletesIt)
{
    Transform* t = SceneObject::Create("Mover")->GetTransform();
    CancellationTokenSource source;
    // Linear makes the stopping point easy to work out: 0.3 of the way from 0 to 10 is 3.
    Tween fade = DOMoveX(t, 10, 1).SetEase(Ease::Linear);
    Task<> wait = AwaitCompletion(fade, source.Token());
    Step(3, 0.1f);
    source.Cancel();
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_NEAR(t->Position().x, 3.0f, 1e-4f); // stopped where it was

    CancellationTokenSource second;
    int completes = 0;
    Tween jump = DOMoveX(t, 20, 1).OnComplete([&] { ++completes; });
    Task<> jumpWait = AwaitCompletion(jump, second.Token(), TweenCancelBehaviour::Complete);
    // No step follows: the jump to 20 and the OnComplete call both happen inside Cancel, yet the
    // wait still counts as canceled.
    second.Cancel();
    EXPECT_TRUE(jumpWait.IsCanceled());
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(t->Position().x, 20.0f);

    CancellationTokenSource third;
    Tween runs = DOMoveX(t, 0, 0.5f);
    // Only the wait is given up here. The tween keeps running, and six steps of 0.1 cover its 0.5
    // seconds.
    Task<> leftAlone = AwaitCompletion(runs, third.Token(), TweenCancelBehaviour::CancelAwait);
    third.Cancel();
    EXPECT_TRUE(leftAlone.IsCanceled());
    Step(6, 0.1f);
    EXPECT_FLOAT_EQ(t->Position().x, 0.0f);

    CancellationTokenSource already;
    already.Cancel();
    Tween never = DOMoveX(t, 5, 1);
    // With a token canceled beforehand the task comes back already canceled, and the tween is
    // stopped as well.
    EXPECT_TRUE(AwaitCompletion(never, already.Token()).IsCanceled());
    EXPECT_FALSE(never.IsActive());
}

TEST_F(TweenAwaitTest, DestroyedTargetOrEngineEndsTheWaitAsCanceled)
{
    SceneObject* obj = SceneObject::Create("Gone");
    Task<> wait = AwaitCompletion(DOScale(obj->GetTransform(), 2, 1));
    Step(2, 0.1f);
    Object::DestroyImmediate(obj);
    // The wait is checked after one more step, since a running tween looks at whether its target
    // is alive when it is stepped.
    Step(1, 0.1f);
    EXPECT_TRUE(wait.IsCanceled());

    // Ten seconds long and never stepped, so only the restart can end this wait.
    Task<> pending = AwaitCompletion(DOScale(SceneObject::Create("Kept")->GetTransform(), 2, 10));
    RestartEngine();
    EXPECT_TRUE(pending.IsCanceled());
}

TEST_F(TweenAwaitTest, AwaitingTheKill)
{
    Transform* t = SceneObject::Create("Mover")->GetTransform();
    // Without auto-kill the tween outlives its completion, which lets the two waits end at
    // different moments.
    Tween kept = DOMoveX(t, 1, 0.2f).SetAutoKill(false);
    Task<> killWait = AwaitKill(kept);
    Task<> doneWait = AwaitCompletion(kept);
    Step(3, 0.1f);
    EXPECT_TRUE(doneWait.IsCompletedSuccessfully());
    EXPECT_FALSE(killWait.IsCompleted());
    kept.Kill();
    EXPECT_TRUE(killWait.IsCompletedSuccessfully());

    Task<> autoKilled = AwaitKill(DOMoveX(t, 0, 0.2f));
    Step(2, 0.1f);
    EXPECT_TRUE(autoKilled.IsCompletedSuccessfully());
}

} // namespace
} // namespace engine
