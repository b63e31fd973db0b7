/*
 * Turns each co_await or co_yield in a routine into a RoutineWait record on its promise, then
 * suspends. The code that resumes the routine reads that record to decide when to go on. The rest
 * manages frame ownership: a frame belongs to its Routine until Release hands it over, and
 * DestroyFrames frees those held by a run.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine {
namespace detail {

Routine RoutinePromise::get_return_object() { return Routine(RoutinePromiseHandle::from_promise(*this)); }

// Starts from a blank record so no predicate, nested handle or other run survives from the
// previous wait. Callers must therefore fill in their own fields after this call.
static std::suspend_always Set(RoutineWait& w, RoutineWaitKind kind)
{
    w = RoutineWait{};
    w.kind = kind;
    w.frame = Time::FrameCount();
    return {};
}

std::suspend_always RoutinePromise::await_transform(WaitForSeconds s)
{
    Set(wait, RoutineWaitKind::Seconds);
    // Stored as an absolute time: waiting 2.5 seconds at time 10 gives 12.5.
    wait.until = Time::TimeSinceStart() + s.seconds;
    return {};
}

std::suspend_always RoutinePromise::await_transform(WaitForSecondsRealtime s)
{
    Set(wait, RoutineWaitKind::Realtime);
    wait.until = Time::UnscaledTime() + s.seconds;
    return {};
}

std::suspend_always RoutinePromise::await_transform(WaitForEndOfFrame) { return Set(wait, RoutineWaitKind::EndOfFrame); }
std::suspend_always RoutinePromise::await_transform(WaitForFixedUpdate) { return Set(wait, RoutineWaitKind::FixedUpdate); }
std::suspend_always RoutinePromise::await_transform(NextFrame) { return Set(wait, RoutineWaitKind::Frame); }
std::suspend_always RoutinePromise::yield_value(std::nullptr_t) { return Set(wait, RoutineWaitKind::Frame); }

std::suspend_always RoutinePromise::await_transform(WaitUntil w)
{
    Set(wait, RoutineWaitKind::Until);
    wait.predicate = std::move(w.predicate);
    return {};
}

std::suspend_always RoutinePromise::await_transform(WaitWhile w)
{
    Set(wait, RoutineWaitKind::While);
    wait.predicate = std::move(w.predicate);
    return {};
}

std::suspend_always RoutinePromise::await_transform(Routine&& nested)
{
    Set(wait, RoutineWaitKind::Nested);
    // Release empties the Routine, so its destructor does not destroy the frame this wait now
    // refers to.
    wait.nested = nested.Release();
    return {};
}

std::suspend_always RoutinePromise::await_transform(const RoutineHandle& other)
{
    Set(wait, RoutineWaitKind::Other);
    wait.other = other.Run();
    return {};
}

RoutineRun::~RoutineRun() { DestroyFrames(); }

void RoutineRun::DestroyFrames()
{
    // A frame that is still executing must not be destroyed, so the stop is only recorded and the
    // stack stays as it is.
    if (resuming) {
        stopPending = true;
        finished = true;
        return;
    }
    while (!stack.empty()) {
        auto h = stack.back();
        stack.pop_back();
        // A nested frame still held in the wait is destroyed here. Once it is pushed on the stack
        // the wait must be cleared, or the frame would be destroyed twice.
        if (h.promise().wait.kind == RoutineWaitKind::Nested && h.promise().wait.nested) {
            h.promise().wait.nested.destroy();
            h.promise().wait.nested = {};
        }
        h.destroy();
    }
    finished = true;
}

} // namespace detail

Routine& Routine::operator=(Routine&& o) noexcept
{
    // Without this test, self-assignment would destroy the frame and leave the handle dangling.
    if (this != &o) {
        if (_handle) _handle.destroy();
        _handle = o._handle;
        o._handle = {};
    }
    return *this;
}

Routine::~Routine()
{
    if (_handle) _handle.destroy();
}

} // namespace engine
