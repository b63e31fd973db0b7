/*
 * Takes a tween through its delay, startup, loops, completion and kill. Manager steps that the
 * inline path of Update does not handle come in through UpdateOtherwise, a sequence's steps
 * through NestedGoto, and the control calls seek on their own; nearly all of them move the tween
 * with Goto, which keeps position, completedLoops and complete in step. User callbacks run in the
 * middle of these paths and may kill or move the tween or destroy its target, so the state is
 * checked again after them. Control calls settle the tween first, because its position may be
 * living in a lane.
 */
#include "engine/tween/detail/TweenCore.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/detail/TweenLane.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

namespace engine::detail {

TweenCore::TweenCore() = default;
TweenCore::~TweenCore() = default;

TweenCallbacks& TweenCore::Callbacks()
{
    // Settled first because a tween with an OnUpdate is not steady: one added through this
    // reference must be seen before the tween returns to a lane.
    Settle();
    if (!callbacks) callbacks = std::make_unique<TweenCallbacks>();
    return *callbacks;
}

std::unique_ptr<TweenLane> TweenCore::MakeLane() const { return std::make_unique<TweenLane>(); }

// Needs a lane: Settle() and Sync() test _lane before they call this.
void TweenCore::LeaveLane(bool leave) { _lane->Sync(_slot, leave); }

bool TweenCore::Steady() const
{
    // Each of these needs something a plain forward step inside the loop lacks: a pending
    // callback, a change of direction, a parent's clock or its own way of setting the value.
    // !(duration > 0) turns away NaN as well as zero.
    if (!alive || !playing || parent || complete || backwards || !startupDone || !delayComplete || !startFired ||
        playFirePending || !(duration > 0) || snapping || loopType == LoopType::Incremental || ease == Ease::Custom)
        return false;
    if (callbacks && callbacks->onUpdate && *callbacks->onUpdate) return false;
    if (int(bool(guard)) + int(bool(targetAnchor)) + int(bool(linkAnchor)) > 1) return false;
    return !TargetDead();
}

int TweenCore::AddEndListener(std::function<bool(TweenEnd)> listener)
{
    int id = _nextListenerId++;
    _endListeners.emplace_back(id, std::move(listener));
    return id;
}

void TweenCore::RemoveEndListener(int id)
{
    // The entry is emptied, not erased, so removing one never shifts the others; NotifyEnd sweeps
    // the empty ones out. An unknown id changes nothing.
    for (auto& entry : _endListeners)
        if (entry.first == id) entry.second = nullptr;
}

void TweenCore::NotifyEnd(TweenEnd end)
{
    if (_endListeners.empty()) return;
    // A listener may add or remove listeners (or resume a coroutine that does).
    auto current = _endListeners;
    for (auto& [listenerId, listener] : current) {
        if (!listener) continue;
        // Stays true if the listener throws, so that one is dropped. A listener that returns false
        // after Completed is kept to hear the kill later.
        bool done = true;
        try {
            done = listener(end);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in tween completion listener: ") + e.what());
        }
        if (done) RemoveEndListener(listenerId);
    }
    std::erase_if(_endListeners, [](const auto& entry) { return !entry.second; });
}

double TweenCore::FullDuration() const
{
    // loops is negative here, so the product below would be a negative length.
    if (IsInfinite()) return std::numeric_limits<double>::infinity();
    return duration * loops;
}

void TweenCore::Warn(const char* message) const { Log::Warning(std::string("Tween: ") + message); }

// Exceptions stop here, so a throwing callback does not break off the step that fired it. The
// callback may still have killed the tween, which callers must check before they go on.
void TweenCore::Fire(TweenCallback TweenCallbacks::*which, const char* what)
{
    if (!callbacks) return;
    TweenCallback fn = (*callbacks).*which; // keeps it alive if the callback replaces it
    if (!fn || !*fn) return;
    try {
        (*fn)();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in tween ") + what + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in tween ") + what);
    }
}

void TweenCore::ReleaseCallbacks() { callbacks.reset(); }

// Runs Startup() once, at the first step that needs it. False means the tween is now dead:
// silently if its target was gone, with OnKill if Startup() refused or threw.
bool TweenCore::EnsureStartup()
{
    if (startupDone) return true;
    if (TargetDead()) {
        KillSilently();
        return false;
    }
    bool ok = false;
    try {
        ok = Startup();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception starting a tween: ") + e.what());
    } catch (...) {
        Log::Error("Exception starting a tween");
    }
    if (!ok) {
        Terminate(true);
        return false;
    }
    startupDone = true;
    // Checked after Startup(), since a speed-based tween holds its speed in duration until then.
    if (duration < 0) duration = 0;
    if (IsInfinite() && duration <= 0) {
        // An endless loop of nothing would never leave its first step.
        Warn("endless loops need a duration above 0; playing it once");
        loops = 1;
    }
    return true;
}

void TweenCore::FireUpdate()
{
    Fire(&TweenCallbacks::onUpdate, "OnUpdate");
    if (alive && TargetDead()) KillSilently();
}

void TweenCore::UpdateOtherwise(double dt)
{
    if (!delayComplete) {
        elapsedDelay += dt;
        if (elapsedDelay < delay - kTimeEpsilon) return;
        // Time beyond the delay goes into the first step: with a delay of 0.5, 0.48 elapsed and a
        // dt of 0.05, the tween starts 0.03 in.
        dt = std::max(0.0, elapsedDelay - delay);
        elapsedDelay = delay;
        delayComplete = true;
    }
    if (!EnsureStartup()) return;
    // OnStart and OnPlay run before the tween moves, so a pause or kill from either leaves the
    // position as it was.
    auto stopped = [this] {
        if (alive && TargetDead()) KillSilently();
        return !alive || !playing;
    };
    if (!startFired) {
        startFired = true;
        Fire(&TweenCallbacks::onStart, "OnStart");
        if (stopped()) return;
    }
    if (playFirePending) {
        // Cleared before the call, so that a Rewind() from OnPlay can set it again.
        playFirePending = false;
        Fire(&TweenCallbacks::onPlay, "OnPlay");
        if (stopped()) return;
    }
    if (backwards) {
        double to = position - dt;
        // Reaching the start stops the tween but does not complete or kill it: from 0.01 a dt of
        // 0.016 gives -0.006, which becomes a move to 0, then OnRewind.
        if (to <= kTimeEpsilon) {
            if (!Goto(0, true, true, false)) return;
            playing = false;
            Fire(&TweenCallbacks::onRewind, "OnRewind");
            return;
        }
        Goto(to, true, true, false);
        return;
    }
    Goto(position + dt, true, true, true);
}

bool TweenCore::Goto(double to, bool callbacks, bool nestedCallbacks, bool completeCallback)
{
    // Every move takes a new number. If a callback moves the tween, the inner call raises it, and
    // this one sees the difference and leaves the newer position alone.
    const uint32_t myId = ++_gotoId;
    // After any callback: stop if the tween was killed or moved, or its target destroyed.
    auto interrupted = [&] {
        if (alive && TargetDead()) KillSilently();
        return !alive || _gotoId != myId;
    };
    const bool infinite = IsInfinite();
    const double full = FullDuration();
    if (to < 0) to = 0;
    const bool ending = !infinite && to >= full - kTimeEpsilon;
    if (ending) to = full;

    int loop = 0;
    double pos = 0;
    if (duration > 0) {
        const double loopStart = completedLoops * duration;
        if (!ending && to >= loopStart && to < loopStart + duration - kTimeEpsilon) {
            // The usual step: still inside the current loop.
            loop = completedLoops;
            pos = to - loopStart;
        } else if (ending) {
            // The end belongs to the last loop, not to the start of one more: 3 loops of 2 s at 6
            // s give loop 2 at 2 s, where the division would give loop 3 at 0.
            loop = loops - 1;
            pos = duration;
        } else {
            // With a duration of 2, 5 s is loop 2 at 1 s. The tolerance lifts 3.999995 into loop 2
            // as well, and max() turns its slightly negative remainder into 0.
            loop = int(std::floor((to + kTimeEpsilon) / duration));
            pos = std::max(0.0, to - loop * duration);
        }
    } else if (ending) {
        loop = std::max(0, loops - 1);
    }
    const int targetCompleted = ending ? loops : loop;
    const bool forward = to >= position;
    // Set before anything is applied, so callbacks read the new position; completedLoops catches
    // up one loop at a time below.
    position = to;

    if (forward) {
        // A long step finishes every loop it passes: with a duration of 1, going from 0.5 to 2.25
        // applies the ends of loops 0 and 1, each with its OnStepComplete, then 0.25 of loop 2.
        while (completedLoops < targetCompleted) {
            const bool last = ending && completedLoops == loops - 1;
            ApplyLoop(duration, completedLoops, nestedCallbacks);
            if (interrupted()) return false;
            // The block for a step that does not end is skipped on the last loop, so its OnUpdate
            // is fired here.
            if (last && callbacks) {
                Fire(&TweenCallbacks::onUpdate, "OnUpdate");
                if (interrupted()) return false;
            }
            ++completedLoops;
            if (callbacks) {
                Fire(&TweenCallbacks::onStepComplete, "OnStepComplete");
                if (interrupted()) return false;
            }
            if (!last) {
                OnLoopRestart();
                if (interrupted()) return false;
            }
        }
        if (!ending) {
            ApplyLoop(pos, loop, nestedCallbacks);
            if (interrupted()) return false;
            if (callbacks) {
                Fire(&TweenCallbacks::onUpdate, "OnUpdate");
                if (interrupted()) return false;
            }
        }
    } else {
        // Going back jumps straight to the target: loops passed on the way fire no OnStepComplete,
        // and leaving the end clears complete so that the tween can finish again.
        complete = complete && ending;
        completedLoops = targetCompleted;
        ApplyLoop(pos, loop, nestedCallbacks);
        if (interrupted()) return false;
        if (callbacks) {
            Fire(&TweenCallbacks::onUpdate, "OnUpdate");
            if (interrupted()) return false;
        }
    }

    if (ending && !complete) {
        FinishComplete(completeCallback);
        return !interrupted();
    }
    return true;
}

void TweenCore::FinishComplete(bool completeCallback)
{
    complete = true;
    // A nested tween keeps playing set, and is not auto-killed below, as its sequence may drive it
    // over the same span again.
    if (!parent) playing = false;
    OnFinished();
    if (!alive) return;
    if (completeCallback) {
        Fire(&TweenCallbacks::onComplete, "OnComplete");
        if (!alive) return;
    }
    NotifyEnd(TweenEnd::Completed);
    if (!alive) return;
    // complete is tested again because OnComplete or a listener may have restarted the tween,
    // which must then live on.
    if (autoKill && !parent && complete) Terminate(true);
}

void TweenCore::NestedGoto(double local, bool callbacks)
{
    Settle();
    if (!alive || TargetDead()) return; // a dead target is skipped; its sequence goes on
    if (local < delay - kTimeEpsilon) {
        // The sequence has moved back before this tween's start, so its start state is restored
        // without callbacks. A tween that never started is left alone, and its start values are
        // not captured early.
        if (startupDone && (position > 0 || complete)) Goto(0, false, false, false);
        return;
    }
    if (!EnsureStartup()) return;
    if (!startFired) {
        startFired = true;
        if (callbacks) {
            Fire(&TweenCallbacks::onStart, "OnStart");
            if (!alive || TargetDead()) return;
        }
    }
    // The tween's own time excludes the delay: local 0.75 with a delay of 0.5 is position 0.25.
    Goto(local - delay, callbacks, callbacks, callbacks);
}

void TweenCore::Terminate(bool callbacks)
{
    Settle();
    if (!alive) return;
    // Cleared before any callback, so a Kill() from OnKill or a listener returns at once instead
    // of ending the tween twice.
    alive = false;
    playing = false;
    if (callbacks) Fire(&TweenCallbacks::onKill, "OnKill");
    NotifyEnd(callbacks ? TweenEnd::Killed : TweenEnd::Abandoned);
    _endListeners.clear();
    OnKilled(callbacks);
    // Comes after OnKill, which is fired from these callbacks; whatever the functions captured is
    // let go here.
    ReleaseCallbacks();
    customEase = nullptr;
}

void TweenCore::Kill(bool completeFirst)
{
    Settle();
    if (!alive) return;
    if (parent) {
        Warn("a tween inside a sequence is killed with its sequence, not on its own");
        return;
    }
    if (completeFirst) {
        Complete(false);
        // Completing may already have killed the tween through autoKill.
        if (!alive) return;
    }
    Terminate(true);
}

// withCallbacks covers the callbacks of nested content. The tween's own OnUpdate and
// OnStepComplete are skipped either way, and OnComplete fires either way.
void TweenCore::Complete(bool withCallbacks)
{
    Settle();
    if (!alive) return;
    if (parent) {
        Warn("a tween inside a sequence is completed with its sequence, not on its own");
        return;
    }
    if (complete) return;
    if (TargetDead()) {
        KillSilently();
        return;
    }
    if (!EnsureStartup()) return;
    delayComplete = true;
    elapsedDelay = delay;
    playFirePending = false;
    if (IsInfinite()) {
        // Endless loops settle at the end of the loop they are in.
        const uint32_t myId = ++_gotoId;
        ApplyLoop(duration, completedLoops, withCallbacks);
        if (!alive || _gotoId != myId) return;
        // Goto cannot be used, as the full duration is infinite. With a duration of 2 and position
        // 7 in loop 3, the end of loop 3 is applied, position becomes 8 and 4 loops count as
        // completed.
        position = (completedLoops + 1) * duration;
        ++completedLoops;
        FinishComplete(true);
        return;
    }
    Goto(FullDuration(), false, withCallbacks, true);
}

void TweenCore::Play()
{
    Settle();
    if (!alive || parent || playing) return;
    // A tween at its end has nothing left to play forward; it must be rewound or turned backwards
    // first.
    if (complete && !backwards) return;
    playing = true;
    if (delayComplete && startupDone) Fire(&TweenCallbacks::onPlay, "OnPlay");
    else playFirePending = true;
}

void TweenCore::Pause()
{
    Settle();
    if (!alive || parent || !playing) return;
    playing = false;
    Fire(&TweenCallbacks::onPause, "OnPause");
}

void TweenCore::Rewind(bool includeDelay)
{
    Settle();
    if (!alive || parent) return;
    playing = false;
    // A tween that has not moved has nothing to restore on its target.
    if (startupDone && (position > 0 || complete)) {
        if (TargetDead()) {
            KillSilently();
            return;
        }
        if (!Goto(0, false, false, false)) return;
    }
    position = 0;
    completedLoops = 0;
    complete = false;
    if (includeDelay) {
        elapsedDelay = 0;
        delayComplete = false;
    }
    // startFired is left as it is, so a replay fires OnPlay again but not OnStart.
    playFirePending = true;
    Fire(&TweenCallbacks::onRewind, "OnRewind");
}

void TweenCore::Restart(bool includeDelay, double changeDelayTo)
{
    Settle();
    if (!alive || parent) return;
    Rewind(includeDelay);
    if (!alive) return;
    // A negative value keeps the delay. Zero or more replaces it and runs it from the start, even
    // if includeDelay is false.
    if (changeDelayTo >= 0) {
        delay = changeDelayTo;
        elapsedDelay = 0;
        delayComplete = false;
    }
    backwards = false;
    Play();
}

void TweenCore::GotoTime(double to, bool andPlay)
{
    Settle();
    if (!alive || parent) return;
    if (TargetDead()) {
        KillSilently();
        return;
    }
    if (!EnsureStartup()) return;
    delayComplete = true;
    elapsedDelay = delay;
    playFirePending = false;
    // Seeking skips the delay and uses up OnStart and the pending OnPlay without firing them.
    startFired = true;
    if (to < 0) to = 0;
    // Seeking to the end completes the tween, with OnComplete and autoKill, and andPlay has no
    // say.
    if (!IsInfinite() && to >= FullDuration() - kTimeEpsilon) {
        Goto(FullDuration(), false, false, true);
        return;
    }
    if (!Goto(to, false, false, false)) return;
    playing = andPlay;
}

void TweenCore::Flip()
{
    Settle();
    if (!alive || parent) return;
    backwards = !backwards;
}

void TweenCore::PlayForward()
{
    Settle();
    if (!alive || parent) return;
    backwards = false;
    Play();
}

void TweenCore::PlayBackwards()
{
    Settle();
    if (!alive || parent) return;
    // Set before Play(), which refuses a completed tween unless it runs backwards.
    backwards = true;
    Play();
}

void TweenCore::SetFrom(const TweenValue* value, bool setNow, bool fromRelative)
{
    Settle();
    if (!alive) return;
    // Start values are captured at startup, so a later From() would come too late.
    if (startupDone) {
        Warn("From() must be set before the tween starts");
        return;
    }
    if (TargetDead()) return;
    if (!ApplyFrom(value, setNow, fromRelative)) Warn("this tween has no start value to set with From()");
}

bool TweenCore::ApplyFrom(const TweenValue*, bool, bool) { return false; }

} // namespace engine::detail
