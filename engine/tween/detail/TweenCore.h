#pragma once
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace engine {
class TweenManager;
namespace detail {

class SequenceCore;
class TweenLane;

// A From() value, converted to the tween's own value type when it is applied.
using TweenValue = std::variant<float, Vector2, Vector3, Vector4, Color, Quaternion, Rect>;

// How a tween ended, as its internal listeners hear it: Abandoned is a kill without callbacks
// (its target was destroyed, or the engine shut down).
enum class TweenEnd { Completed, Killed, Abandoned };

// Callbacks are shared so that one can run safely while the tween replaces or releases it.
using TweenCallback = std::shared_ptr<const std::function<void()>>;

struct TweenCallbacks {
    TweenCallback onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill, onPause, onRewind;
    std::shared_ptr<const std::function<void(int)>> onWaypointChange;
};

// Tolerance of time comparisons: float frame times do not add up exactly.
inline constexpr double kTimeEpsilon = 1e-5;

// The shared state of one tween or sequence. Handles (engine::Tween) point at it; the manager
// (or the owning sequence) keeps it while it is alive. Once killed it stays inert: every
// control call is ignored and its callbacks are released.
class TweenCore {
public:
    TweenCore();
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Fields read at every step come first, so that a step touches few cache lines.

    // ---- state
    bool alive = true;
    bool playing = true;
    bool startupDone = false;
    bool delayComplete = false;
    bool startFired = false;
    bool playFirePending = true; // OnPlay waits for the end of the delay
    bool complete = false;
    bool backwards = false;
    bool isSequence = false;

    // ---- settings
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    bool speedBased = false;
    bool snapping = false;
    UpdateType updateType = UpdateType::Normal;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    int loops = 1; // -1: for ever
    int completedLoops = 0;
    float timeScale = 1;
    float easeParam = 0, easePeriod = 0;

private:
    uint32_t _gotoId = 0;

public:
    double duration = 0;     // the speed while speedBased and not started
    double position = 0;     // seconds across loops, delay excluded
    // Objects whose destruction kills the tween before it touches them: the shortcut's own
    // target (fixed), the user's target and link.
    std::shared_ptr<Anchor> guard, targetAnchor, linkAnchor;
    TweenManager* manager = nullptr;
    std::unique_ptr<TweenCallbacks> callbacks;

    // What the usual step does not read: after the fields above, so that those share as few
    // cache lines as they can.
    double delay = 0;
    double elapsedDelay = 0;
    SequenceCore* parent = nullptr;
    EaseFunction customEase;
    TweenId id;
    const void* target = nullptr;

    TweenCallbacks& Callbacks();

    // Internal listeners (awaiters), apart from the user's callbacks: told of the completion
    // and of the kill; a listener that returns true is removed.
    int AddEndListener(std::function<bool(TweenEnd)> listener);
    void RemoveEndListener(int id);

    // ---- queries
    bool TargetDead() const
    {
        return (guard && !guard->alive) || (targetAnchor && !targetAnchor->alive) || (linkAnchor && !linkAnchor->alive);
    }
    bool IsInfinite() const { return loops < 0; }
    double FullDuration() const; // loops included, delay excluded; infinity for endless loops
    double SpanInSequence() const { return delay + FullDuration(); }
    bool IsNested() const { return parent != nullptr; }

    // ---- the manager's fast path (TweenLane)
    // A steady tween's position lives in its lane while the lane steps it. Settle() takes it
    // off that path, its position back here: every control call and every change of a setting
    // does so first, and the lane puts the tween back after a step through its core.
    void Settle()
    {
        if (_lane) LeaveLane(true);
    }
    // The position up to date, the tween left where it runs (for queries).
    void Sync()
    {
        if (_lane) LeaveLane(false);
    }
    bool OnFastPath() const { return _lane != nullptr; }
    // Whether the step the lane takes (forward inside the current loop, nothing to call back,
    // at most one object to watch) is all this tween's next steps need until it is changed.
    bool Steady() const;
    // The lane kind of this tween's value type (0: stepped through the core only) and a new
    // lane of that kind.
    virtual size_t LaneKind() const { return 0; }
    virtual std::unique_ptr<TweenLane> MakeLane() const;

    // ---- stepping
    // One manager step of `dt` seconds (before the tween's own time scale), for tweens off a
    // value lane's fast path. The usual step (forward, inside the current loop) is taken here,
    // inline in the lane's loop.
    void Update(double dt)
    {
        Settle();
        if (!alive || !playing) return;
        if (TargetDead()) {
            KillSilently();
            return;
        }
        dt *= timeScale;
        if (delayComplete && startupDone && startFired && !playFirePending && !backwards && dt >= 0 && duration > 0) {
            // As Goto takes it.
            const double to = position + dt, loopStart = completedLoops * duration;
            if (to >= loopStart && to < loopStart + duration - kTimeEpsilon &&
                (IsInfinite() || to < duration * loops - kTimeEpsilon)) {
                const uint32_t id = ++_gotoId;
                position = to;
                ApplyLoop(to - loopStart, completedLoops, true);
                if (alive && TargetDead()) KillSilently();
                // Killed or moved by the setter: as Goto, no update callback then.
                if (!alive || _gotoId != id || !callbacks) return;
                FireUpdate();
                return;
            }
        }
        UpdateOtherwise(dt);
    }
    // Drives a tween inside a sequence to `local` seconds of its span (its delay included).
    void NestedGoto(double local, bool callbacks);

    // ---- control (ignored once killed; a tween inside a sequence follows its sequence)
    void Kill(bool complete = false);
    void Complete(bool withCallbacks);
    void Play();
    void Pause();
    void Restart(bool includeDelay, double changeDelayTo);
    void Rewind(bool includeDelay);
    void GotoTime(double to, bool andPlay);
    void Flip();
    void PlayForward();
    void PlayBackwards();
    // Kills without completing and without user callbacks: the target is gone.
    void KillSilently() { Terminate(false); }

    void SetFrom(const TweenValue* value, bool setNow, bool fromRelative);

protected:
    // Captures start values on the first step after the delay; false when the tween cannot
    // run (it is killed then).
    virtual bool Startup() { return true; }
    // Sets the target for the time fraction `ratio` (0..1) of loop `loopIndex`, yoyo mirroring
    // already done.
    virtual void Apply(double ratio, int loopIndex, bool callbacks) = 0;
    // The loops an incremental tween has added to its start by loop `loopIndex`.
    int IncrementalLoops(int loopIndex) const { return loopType == LoopType::Incremental ? loopIndex : 0; }
    // A restart or incremental loop begins again.
    virtual void OnLoopRestart() {}
    // Called when killed; releases what the tween holds.
    virtual void OnKilled(bool callbacks) { (void)callbacks; }
    // Reached its end (before OnComplete).
    virtual void OnFinished() {}
    // From(): the default ignores it (tweens without a start value of their own).
    virtual bool ApplyFrom(const TweenValue* value, bool setNow, bool fromRelative);

    float Eased(double ratio) const
    {
        const float t = float(ratio);
        if (ease == Ease::Custom && customEase) return customEase(t);
        return Easing::Evaluate(ease, t, easeParam, easePeriod);
    }
    void Fire(TweenCallback TweenCallbacks::*which, const char* what);
    void Terminate(bool callbacks);
    void FinishComplete(bool completeCallback);
    void NotifyEnd(TweenEnd end);
    bool EnsureStartup();
    // Moves to `to` seconds across loops. False when a callback killed or moved the tween.
    bool Goto(double to, bool callbacks, bool nestedCallbacks, bool completeCallback);
    void ApplyLoop(double pos, int loopIndex, bool callbacks)
    {
        double ratio = duration > 0 ? std::clamp(pos / duration, 0.0, 1.0) : 1.0;
        // (loopIndex % 2 == 1 without a division.)
        if (loopType == LoopType::Yoyo && (loopIndex & 1) != 0 && loopIndex > 0) ratio = 1.0 - ratio;
        Apply(ratio, loopIndex, callbacks);
    }
    // The rest of Update, dt already scaled by the tween's time scale.
    void UpdateOtherwise(double dt);
    // OnUpdate, and the check of the target after it.
    void FireUpdate();
    void Warn(const char* message) const;
    void ReleaseCallbacks();

    friend class SequenceCore;
    friend class TweenLane;
    friend class engine::TweenManager;

private:
    void LeaveLane(bool leave);

    TweenLane* _lane = nullptr; // while on the fast path: the lane and the slot there
    uint32_t _slot = 0;
    std::vector<std::pair<int, std::function<bool(TweenEnd)>>> _endListeners;
    int _nextListenerId = 1;
};

} // namespace detail
} // namespace engine
