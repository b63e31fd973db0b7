// Frame-stepped routines and delayed calls of the frame loop.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

using detail::RoutineRun;
using detail::RoutineWaitKind;

// Moves routines and delayed calls forward. A run holds a stack of coroutine handles of which the
// top one is resumed; StepRoutines tests that frame's wait and passes ready runs to Advance, which
// resumes until a frame suspends on something other than a nested routine. Delayed calls sit in
// their own list, worked through by StepInvocations. Both passes stop at the count taken on entry,
// so entries added meanwhile wait for a later pass, and both erase dead entries only after
// looping.
void Engine::AddRoutine(std::shared_ptr<RoutineRun> run)
{
    _routines.push_back(run);
    Advance(*run); // a routine runs up to its first wait at once
}

void Engine::Advance(RoutineRun& run)
{
    while (!run.finished && !run.stack.empty()) {
        // Tested before each resume, because the code just resumed may have ended the owner.
        if (!run.ownerAlive || !run.ownerAlive->alive) {
            run.DestroyFrames();
            return;
        }
        auto h = run.stack.back();
        run.resuming = true;
        h.resume();
        run.resuming = false;
        if (run.stopPending) { // stopped from inside: its frames go now that it has suspended
            run.stopPending = false;
            run.DestroyFrames();
            return;
        }
        if (run.finished) return;
        if (h.done()) {
            // Copied out first, since the promise is destroyed together with the frame.
            auto error = h.promise().error;
            run.stack.pop_back();
            h.destroy();
            if (error) {
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    Log::Error(std::string("Exception in routine of '") + run.owner->Name() + "': " + e.what());
                } catch (...) {
                    Log::Error("Exception in routine of '" + run.owner->Name() + "'");
                }
                run.DestroyFrames();
                return;
            }
            if (run.stack.empty()) run.finished = true;
            continue; // the parent waited on this one: it goes on at once
        }
        auto& wait = h.promise().wait;
        if (wait.kind == RoutineWaitKind::Nested) {
            // The handle moves from the wait to the stack, so the child runs next. An empty handle
            // pushes nothing and the same frame resumes at once.
            auto nested = wait.nested;
            wait.nested = {};
            wait.kind = RoutineWaitKind::None;
            if (nested) run.stack.push_back(nested);
            continue;
        }
        return;
    }
    run.finished = true;
}

void Engine::StepRoutines(int kind)
{
    const int frame = Time::FrameCount();
    size_t count = _routines.size();
    for (size_t i = 0; i < count && i < _routines.size(); ++i) {
        // This copy keeps the run alive even if resumed code adds routines and the vector
        // reallocates.
        auto run = _routines[i];
        if (run->finished || run->stack.empty()) continue;
        auto& wait = run->stack.back().promise().wait;
        bool ready = false;
        if (kind >= 0) {
            // A non-negative kind wakes exactly the waits of that kind, without the frame test
            // below.
            ready = int(wait.kind) == kind;
        } else if (wait.frame < frame) {
            switch (wait.kind) {
            case RoutineWaitKind::None:
            case RoutineWaitKind::Frame: ready = true; break;
            case RoutineWaitKind::Seconds: ready = Time::TimeSinceStart() >= wait.until - 1e-9; break;
            case RoutineWaitKind::Realtime: ready = Time::UnscaledTime() >= wait.until - 1e-9; break;
            case RoutineWaitKind::Until:
            case RoutineWaitKind::While: {
                bool value = false;
                try {
                    // An empty predicate counts as false: Until keeps waiting, While goes on at
                    // once.
                    value = wait.predicate && wait.predicate();
                } catch (const std::exception& e) {
                    Log::Error(std::string("Exception in routine wait: ") + e.what());
                    run->DestroyFrames();
                    continue;
                }
                ready = wait.kind == RoutineWaitKind::Until ? value : !value;
                break;
            }
            case RoutineWaitKind::Other: ready = !wait.other || wait.other->finished; break;
            default: break;
            }
        }
        if (ready) Advance(*run);
    }
    std::erase_if(_routines, [](const std::shared_ptr<RoutineRun>& r) { return r->finished; });
}

void Engine::StopRoutine(RoutineRun* run)
{
    run->DestroyFrames();
}

void Engine::StopRoutinesOf(Behaviour* behaviour)
{
    for (auto& run : _routines)
        if (run->owner == behaviour && !run->finished) run->DestroyFrames();
}

void Engine::AddInvocation(Invocation invocation) { _invocations.push_back(std::move(invocation)); }

void Engine::CancelInvocations(Behaviour* target, const std::string* method)
{
    // Entries are only cleared, not erased, so a call made from inside StepInvocations leaves its
    // indexes valid. A null method matches every call of the target.
    for (auto& inv : _invocations)
        if (inv.target.Get() == target && (!method || inv.method == *method)) inv.target = nullptr;
}

bool Engine::HasInvocation(const Behaviour* target, const std::string* method) const
{
    for (auto& inv : _invocations)
        if (inv.target.Get() == target && (!method || inv.method == *method)) return true;
    return false;
}

void Engine::StepInvocations()
{
    const double now = Time::TimeSinceStart();
    size_t count = _invocations.size();
    for (size_t i = 0; i < count && i < _invocations.size(); ++i) {
        if (!_invocations[i].target || _invocations[i].due > now + 1e-9) continue;
        // Copied because the called method may add invocations and move the vector's storage.
        Invocation inv = _invocations[i];
        // Rescheduled before the call, so the method can cancel its own repeat. Counting from the
        // due time avoids drift: due 2.0 with repeat 0.5 becomes 2.5 even if now is 2.1. A late
        // entry runs once per pass until it catches up.
        if (inv.repeat > 0) _invocations[i].due += inv.repeat;
        else _invocations[i].target = nullptr;
        Behaviour* b = inv.target.Get();
        if (b->IsDestroying()) continue;
        Guard(b, inv.method.c_str(), [&] { b->CallMethod(inv.method); });
    }
    std::erase_if(_invocations, [](const Invocation& inv) { return !inv.target; });
}

} // namespace engine
