/*
 * Turns times, frame counts and predicates into tasks that complete in the engine's Async phase.
 * Wait stores a shared Waiter and returns its task; Step settles the waiters that are due and
 * drops the finished ones. A canceled token settles its waiter directly, and Step removes it
 * afterwards. The delay and predicate functions in Tasks look up the current engine's scheduler
 * and pick a kind and amount.
 */
#include "engine/async/AsyncScheduler.h"

#include "engine/async/Delay.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

// Frame times are sums of float steps: a wait is due once within a microsecond of its time.
static constexpr double kTimeSlack = 1e-6;

AsyncScheduler::AsyncScheduler(Engine& engine) : _engine(engine)
{
    _hook = _engine.AddPhaseCallback(FramePhase::Async, [this] { Step(); });
}

AsyncScheduler::~AsyncScheduler()
{
    // The hook captures this, so it goes before anything else is torn down.
    _engine.RemovePhaseCallback(_hook);
    // Canceling runs continuations at once, and these may call Wait; looping over a moved-out list
    // keeps such additions from invalidating the iteration.
    auto waiters = std::move(_waiters);
    _waiters.clear();
    for (auto& w : waiters) {
        w->token.Unregister(w->registration);
        w->source.TrySetCanceled();
    }
}

Task<> AsyncScheduler::Wait(Kind kind, double amount, std::function<bool()> predicate, CancellationToken token)
{
    auto w = std::make_shared<Waiter>();
    w->kind = kind;
    w->frame = Time::FrameCount();
    w->predicate = std::move(predicate);
    w->token = token;
    w->registration = 0;
    switch (kind) {
    case Kind::Seconds: w->due = Time::TimeSinceStart() + amount; break;
    case Kind::Realtime: w->due = Time::UnscaledTime() + amount; break;
    // Called in frame 10 with amount 3, this is due in frame 13.
    case Kind::Frames: w->due = w->frame + amount; break;
    default: w->due = 0; break;
    }
    auto task = w->source.GetTask();
    if (token.IsCancellationRequested()) {
        w->source.TrySetCanceled();
        return task;
    }
    _waiters.push_back(w);
    // The waiter holds the token, so a strong pointer in the token's callback list would form a
    // cycle.
    std::weak_ptr<Waiter> weak = w;
    w->registration = token.Register([weak] {
        if (auto alive = weak.lock()) alive->source.TrySetCanceled();
    });
    return task;
}

void AsyncScheduler::Step()
{
    const int frame = Time::FrameCount();
    // Waits added while continuations run are looked at from the next frame on.
    auto current = _waiters;
    for (auto& w : current) {
        // A continuation run earlier in this loop may have settled the waiter. The frame test
        // keeps a wait from ending in the frame it began, even with a zero delay.
        if (w->source.IsDone() || w->frame >= frame) continue;
        bool ready = false;
        switch (w->kind) {
        // With due at 2.0, a clock at 1.9999995 already counts.
        case Kind::Seconds: ready = Time::TimeSinceStart() >= w->due - kTimeSlack; break;
        case Kind::Realtime: ready = Time::UnscaledTime() >= w->due - kTimeSlack; break;
        case Kind::Frames: ready = frame >= w->due; break;
        case Kind::Until:
        case Kind::While:
            try {
                bool value = w->predicate();
                ready = w->kind == Kind::Until ? value : !value;
            } catch (...) {
                // A throwing predicate faults only its own task; the remaining waiters are still
                // checked.
                w->token.Unregister(w->registration);
                w->source.TrySetException(std::current_exception());
                continue;
            }
            break;
        }
        if (ready) {
            w->token.Unregister(w->registration);
            w->source.TrySetResult();
        }
    }
    // Also sweeps out waiters canceled through their tokens since the last step.
    std::erase_if(_waiters, [](const std::shared_ptr<Waiter>& w) { return w->source.IsDone(); });
}

namespace Tasks {
static AsyncScheduler& Scheduler() { return Engine::Current().Service<AsyncScheduler>(); }

Task<> Delay(float seconds, DelayType type, CancellationToken token)
{
    auto kind = type == DelayType::DeltaTime ? AsyncScheduler::Kind::Seconds : AsyncScheduler::Kind::Realtime;
    return Scheduler().Wait(kind, seconds, nullptr, token);
}

Task<> Delay(float seconds, CancellationToken token) { return Delay(seconds, DelayType::DeltaTime, token); }

Task<> DelayFrame(int frames, CancellationToken token)
{
    // Zero or negative counts still wait one frame: DelayFrame(0) in frame 10 ends in frame 11.
    return Scheduler().Wait(AsyncScheduler::Kind::Frames, std::max(1, frames), nullptr, token);
}

Task<> NextFrame(CancellationToken token) { return DelayFrame(1, token); }
Task<> Yield(CancellationToken token) { return DelayFrame(1, token); }

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token)
{
    return Scheduler().Wait(AsyncScheduler::Kind::Until, 0, std::move(predicate), token);
}

Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token)
{
    return Scheduler().Wait(AsyncScheduler::Kind::While, 0, std::move(predicate), token);
}

Task<> AttachExternalCancellation(Task<> task, CancellationToken token)
{
    TaskCompletionSource<> source;
    int reg = token.Register([source]() mutable { source.TrySetCanceled(); });
    task.OnCompleted([source, task, token, reg]() mutable {
        token.Unregister(reg);
        // When the token fired first, the source is already done and these calls change nothing. A
        // canceled task passes on its exception, which ends the source as canceled too.
        if (task.IsCompletedSuccessfully()) source.TrySetResult();
        else source.TrySetException(task.Exception());
        // The failure now belongs to the returned task, so the inner one must not log it as
        // unobserved.
        task.GetState()->observed = true;
    });
    return source.GetTask();
}

} // namespace Tasks
} // namespace engine
