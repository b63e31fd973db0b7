/*
 * Exercises the coroutine tasks by starting them, stepping the frame loop by hand and checking
 * what has completed by then. Coroutines write to locals captured by reference, which tells the
 * test whether and when they went on. Delays advance with the frames stepped, not with real time,
 * and the worker tests use WaitIdle or a gate to fix the order of events between threads.
 */
#include "engine/async/Delay.h"
#include "engine/async/Task.h"
#include "engine/async/WhenAll.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using namespace engine;

namespace {

class TaskTest : public test::EngineTest {};

Task<int> AddLater(int a, int b, float seconds)
{
    co_await Tasks::Delay(seconds);
    co_return a + b;
}

TEST_F(TaskTest, DelayResumesOnTheFrameThatPassesTheTimeAndNeverEarlier)
{
    int resumedFrame = -1;
    // The closure stays in a named local because a suspended coroutine reaches its captures
    // through the closure object, which must outlive it.
    auto body = [&]() -> Task<> {
        co_await Tasks::Delay(1.0f);
        resumedFrame = Time::FrameCount();
    };
    auto task = body();
    const float dt = 0.1f;
    // Nine steps of 0.1 s make 0.9 s, short of the delay; the tenth reaches 1.0 s, so the body
    // must go on in frame 10.
    for (int i = 0; i < 9; ++i) {
        Step(1, dt);
        ASSERT_EQ(resumedFrame, -1) << "resumed early at " << Time::TimeSinceStart();
    }
    Step(1, dt);
    EXPECT_EQ(resumedFrame, 10);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TaskTest, UnscaledDelayRunsWithTimeScaleZero)
{
    Time::SetTimeScale(0);
    bool scaled = false, unscaled = false;
    auto scaledBody = [&]() -> Task<> { co_await Tasks::Delay(0.5f); scaled = true; };
    auto unscaledBody = [&]() -> Task<> { co_await Tasks::Delay(0.5f, DelayType::UnscaledDeltaTime); unscaled = true; };
    auto a = scaledBody();
    auto b = unscaledBody();
    // 40 steps of 1/60 s are about 0.67 s of unscaled time, past the 0.5 s delay, while scaled
    // time stands still at scale 0.
    Step(40, 1.0f / 60);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(unscaled);
}

TEST_F(TaskTest, ResultsFlowThroughAwaitsAndFailuresRethrow)
{
    auto sum = AddLater(2, 3, 0.1f);
    int seen = 0;
    std::string failure;
    auto inner = []() -> Task<> {
        co_await Tasks::NextFrame();
        throw std::runtime_error("broken");
    };
    auto outerBody = [&]() -> Task<> {
        seen = co_await sum;
        try {
            co_await inner();
        } catch (const std::exception& e) {
            failure = e.what();
        }
    };
    auto outer = outerBody();
    StepUntil([&] { return outer.IsCompleted(); }, 100);
    EXPECT_EQ(seen, 5);
    EXPECT_EQ(failure, "broken");
    EXPECT_EQ(sum.Result(), 5);
}

TEST_F(TaskTest, CancellationEndsTheWaitAtOnceWithACancellationResult)
{
    CancellationTokenSource cts;
    bool after = false;
    auto body = [&]() -> Task<> {
        co_await Tasks::Delay(10.0f, cts.Token());
        after = true;
    };
    auto task = body();
    Step(3);
    // No step follows, so the checks below hold only if Cancel itself ends the waiting task.
    cts.Cancel();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(after);
    EXPECT_THROW(task.Result(), OperationCanceledException);

    // Already canceled tokens end the next wait without waiting.
    auto again = Tasks::Delay(1.0f, cts.Token());
    EXPECT_TRUE(again.IsCanceled());
}

TEST_F(TaskTest, LinkedSourcesAndCancelAfter)
{
    CancellationTokenSource a, b;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
    EXPECT_FALSE(linked.IsCancellationRequested());
    // The link runs one way: canceling b reaches linked but not the other source a.
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());

    CancellationTokenSource timed;
    timed.CancelAfter(0.5f);
    // 29 steps are about 0.483 s and 31 about 0.517 s, so both checks keep clear of rounding at
    // 0.5 s.
    Step(29, 1.0f / 60);
    EXPECT_FALSE(timed.IsCancellationRequested());
    Step(2, 1.0f / 60);
    EXPECT_TRUE(timed.IsCancellationRequested());
}

TEST_F(TaskTest, ContinuationsOfADestroyedObjectNeverRun)
{
    auto* obj = SceneObject::Create("Owner");
    auto token = GetCancellationTokenOnDestroy(obj);
    bool ran = false;
    auto body = [&]() -> Task<> {
        co_await Tasks::Delay(1.0f, token);
        ran = true;
    };
    auto task = body();
    Object::Destroy(obj);
    Step(120);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndWhenAnyForTheFirst)
{
    std::vector<Task<int>> tasks;
    tasks.push_back(AddLater(1, 1, 0.3f));
    tasks.push_back(AddLater(2, 2, 0.1f));
    auto all = Tasks::WhenAll(tasks);
    auto any = Tasks::WhenAny({Tasks::Delay(0.3f), Tasks::Delay(0.1f)});
    // 8 steps are about 0.133 s, past the 0.1 s delays but short of the 0.3 s ones; 15 more bring
    // it to about 0.383 s.
    Step(8, 1.0f / 60);
    EXPECT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result(), 1);
    EXPECT_FALSE(all.IsCompleted());
    Step(15, 1.0f / 60);
    ASSERT_TRUE(all.IsCompleted());
    // Results keep the order of the input, although the second task ended first.
    EXPECT_EQ(all.Result(), (std::vector<int>{2, 4}));
}

TEST_F(TaskTest, ForgetWritesAnEscapedExceptionToTheLog)
{
    auto body = []() -> Task<> {
        co_await Tasks::NextFrame();
        throw std::runtime_error("nobody listened");
    };
    body().Forget();
    Step(2);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "nobody listened"));
}

TEST_F(TaskTest, CanceledForgottenTasksStayQuiet)
{
    CancellationTokenSource cts;
    Tasks::Delay(1.0f, cts.Token()).Forget();
    cts.Cancel();
    Step();
    EXPECT_FALSE(log->Contains(LogLevel::Error, "canceled"));
}

TEST_F(TaskTest, WaitUntilChecksEveryFrame)
{
    int frames = 0;
    // The predicate counts its own calls: one extra call, say at once inside WaitUntil, would
    // complete the task by the fourth step.
    auto task = Tasks::WaitUntil([&] { return ++frames == 5; });
    Step(4);
    EXPECT_FALSE(task.IsCompleted());
    Step(1);
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskTest, AbandonedCompletionSourceCancelsItsTask)
{
    Task<int> task;
    {
        // The source goes out of scope with no result set, while its task is still held outside
        // the block.
        TaskCompletionSource<int> source;
        task = source.GetTask();
    }
    EXPECT_TRUE(task.IsCanceled());
}

// What the routine would do next may touch what the engine's end took down: it never runs.
TEST_F(TaskTest, PendingWaitsEndCanceledWhenTheEngineStopsWithoutGoingOn)
{
    bool wentOn = false;
    auto body = [&]() -> Task<> {
        try {
            co_await Tasks::Delay(100.0f);
        } catch (const OperationCanceledException&) {
        }
        // The catch above swallows the cancellation, so a resumed body would reach this line;
        // wentOn staying false shows that it was not resumed.
        wentOn = true;
    };
    auto task = body();
    engine.reset();
    EXPECT_FALSE(wentOn);
    EXPECT_TRUE(task.IsCanceled());
    engine = std::make_unique<Engine>();
}

TEST_F(TaskTest, WorkerResultsReturnToTheFrameThread)
{
    auto& pool = engine->Service<WorkerPool>();
    const auto frameThread = std::this_thread::get_id();
    std::thread::id workerThread, continuationThread;
    auto body = [&]() -> Task<int> {
        int v = co_await pool.Run([&] {
            workerThread = std::this_thread::get_id();
            return 41;
        });
        continuationThread = std::this_thread::get_id();
        co_return v + 1;
    };
    auto task = body();
    // Run posts its completion from inside the job, so once WaitIdle returns the result is waiting
    // in the engine and the task stays open until a step.
    pool.WaitIdle();
    EXPECT_FALSE(task.IsCompleted()) << "results wait for the frame loop";
    Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 42);
    EXPECT_NE(workerThread, frameThread);
    EXPECT_EQ(continuationThread, frameThread);

    auto failing = pool.Run([]() -> int { throw std::runtime_error("disk full"); });
    pool.WaitIdle();
    Step();
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

TEST_F(TaskTest, PiecesRunOnceEachAndFinishWhileEveryWorkerIsBusy)
{
    WorkerPool pool(*engine, 2);
    std::vector<std::atomic<int>> runs(50);
    pool.RunPieces(50, [&](int i) { runs[size_t(i)].fetch_add(1); });
    for (auto& r : runs) EXPECT_EQ(r.load(), 1);

    // Both workers wait on a gate that opens only after the pieces are done: the caller runs
    // them all itself.
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    for (int i = 0; i < 2; ++i)
        pool.Enqueue([&] {
            std::unique_lock lock(m);
            cv.wait(lock, [&] { return open; });
        });
    // A plain int is enough because both workers are held at the gate, leaving the caller as the
    // lone runner; the 50 pieces above may run on several threads and need atomics.
    int ran = 0;
    pool.RunPieces(5, [&](int) { ++ran; });
    EXPECT_EQ(ran, 5);
    {
        std::lock_guard lock(m);
        open = true;
    }
    cv.notify_all();
    // The queued jobs refer to m, cv and open, which are destroyed before pool, so the jobs must
    // finish first.
    pool.WaitIdle();
}

} // namespace
