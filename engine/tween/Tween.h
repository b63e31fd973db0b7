#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/detail/TweenCore.h"

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
// A target's identity: engine objects by their Object base, so that a pointer to a component
// and one to its derived class name the same target; anything else by its address.
template <class T>
const void* TargetKey(const T* target)
{
    if constexpr (std::is_base_of_v<Object, T>) return static_cast<const Object*>(target);
    else return static_cast<const void*>(target);
}
template <class T>
std::shared_ptr<Anchor> AnchorOf(const T* target)
{
    if constexpr (std::is_base_of_v<Object, T>) return target ? target->GetAnchor() : nullptr;
    else return nullptr;
}
Ease DefaultEase();
} // namespace detail

// A handle to a tween or a sequence. Handles are cheap to copy and safe to keep after the
// tween has ended: on a killed tween (or an empty handle) every call does nothing and every
// query answers as for a tween that is not running.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<detail::TweenCore> core) : _core(std::move(core)) {}

    // The handle names a tween (alive or not).
    bool IsValid() const { return bool(_core); }
    // The tween has not been killed (a completed tween that is not auto-killed stays active).
    bool IsActive() const { return _core && _core->alive; }
    bool IsPlaying() const { return IsActive() && _core->playing && !_core->complete; }
    bool IsComplete() const { return _core && _core->complete; }
    bool IsBackwards() const { return _core && _core->backwards; }
    bool IsInitialized() const { return _core && _core->startupDone; }
    bool IsDelayComplete() const { return _core && _core->delayComplete; }
    bool IsSequence() const { return _core && _core->isSequence; }
    bool IsNested() const { return _core && _core->parent; }

    // Seconds, without the delay; infinity with endless loops (when includeLoops).
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    // 0..1 of the current loop, or of all loops.
    float ElapsedPercentage(bool includeLoops = true) const;
    float Delay() const { return _core ? float(_core->delay) : 0.0f; }
    float ElapsedDelay() const { return _core ? float(_core->elapsedDelay) : 0.0f; }
    int Loops() const { return _core ? _core->loops : 0; }
    int CompletedLoops() const { return _core ? _core->completedLoops : 0; }
    TweenId Id() const { return _core ? _core->id : TweenId(); }
    const void* Target() const { return _core ? _core->target : nullptr; }
    float TimeScale() const { return _core ? _core->timeScale : 1.0f; }

    // Stops the tween where it is (or at its end first, with `complete`); OnKill fires.
    void Kill(bool complete = false) const;
    // Jumps to the end (OnComplete fires). `withCallbacks`: a sequence also fires the
    // callbacks it skips. Endless loops stop at the end of the loop they are in.
    void Complete(bool withCallbacks = false) const;
    void Play() const;
    void Pause() const;
    void TogglePause() const;
    void Restart(bool includeDelay = true, float changeDelayTo = -1) const;
    // Back to the start, paused.
    void Rewind(bool includeDelay = true) const;
    // To `seconds` (loops included, delay excluded); paused unless `andPlay`.
    void Goto(float seconds, bool andPlay = false) const;
    void Flip() const;
    void PlayForward() const;
    void PlayBackwards() const;

    // For frame-stepped routines: co_await tween.WaitForCompletion(). Ends when the tween
    // completes or is killed.
    WaitUntil WaitForCompletion() const;
    WaitUntil WaitForKill() const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenHandle& other) const { return _core == other._core; }

    const std::shared_ptr<detail::TweenCore>& Core() const { return _core; }

protected:
    // A live tween, off the manager's fast path so that it can be changed.
    detail::TweenCore* Live() const
    {
        if (!_core || !_core->alive) return nullptr;
        _core->Settle();
        return _core.get();
    }
    // A live tween that has not started yet, for settings that fix its start (else a warning).
    detail::TweenCore* Unstarted(const char* what) const;
    // A live tween whose length may still change: not inside a sequence, which has placed it.
    detail::TweenCore* Timing(const char* what) const;
    void MarkUpdateChanged() const;

    std::shared_ptr<detail::TweenCore> _core;
};

// The chainable settings, shared by Tween, Sequence and PathTween. Each returns the handle.
template <class Self>
class TweenSettings : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    Self& SetEase(Ease ease, float overshootOrAmplitude = 0, float period = 0)
    {
        if (auto* c = Live()) {
            c->ease = ease == Ease::Unset || ease == Ease::Custom ? detail::DefaultEase() : ease;
            c->customEase = nullptr;
            c->easeParam = overshootOrAmplitude;
            c->easePeriod = period;
        }
        return Me();
    }
    // A function of the normalised time, or any curve with Evaluate(float).
    Self& SetEase(EaseFunction ease)
    {
        if (auto* c = Live()) {
            if (!ease) return SetEase(Ease::Unset);
            c->ease = Ease::Custom;
            c->customEase = std::move(ease);
        }
        return Me();
    }
    template <class Curve>
        requires requires(const Curve& curve, float t) {
            { curve.Evaluate(t) } -> std::convertible_to<float>;
        }
    Self& SetEase(const Curve& curve)
    {
        return SetEase(EaseFunction([curve](float t) { return float(curve.Evaluate(t)); }));
    }
    Self& SetDelay(float seconds)
    {
        if (auto* c = Timing("SetDelay")) c->delay = std::max(0.0f, seconds);
        return Me();
    }
    // -1 loops for ever.
    Self& SetLoops(int loops)
    {
        if (auto* c = Timing("SetLoops")) c->loops = loops < 0 ? -1 : std::max(1, loops);
        return Me();
    }
    Self& SetLoops(int loops, LoopType type)
    {
        if (auto* c = Live()) c->loopType = type;
        return SetLoops(loops);
    }
    Self& SetId(TweenId id)
    {
        if (auto* c = Live()) c->id = std::move(id);
        return Me();
    }
    // Kill-, complete- and query-by-target use it; an engine object also kills the tween
    // when it is destroyed.
    template <class T>
    Self& SetTarget(const T* target)
    {
        if (auto* c = Live()) {
            c->target = detail::TargetKey(target);
            c->targetAnchor = detail::AnchorOf(target);
        }
        return Me();
    }
    // The tween dies with `object` without becoming its tween.
    Self& SetLink(const Object* object)
    {
        if (auto* c = Live()) c->linkAnchor = object ? object->GetAnchor() : nullptr;
        return Me();
    }
    Self& SetTimeScale(float scale)
    {
        if (auto* c = Live()) c->timeScale = std::max(0.0f, scale);
        return Me();
    }
    Self& SetUpdate(UpdateType type, bool ignoreTimeScale = false)
    {
        if (auto* c = Live()) {
            c->updateType = type;
            c->unscaled = ignoreTimeScale;
            MarkUpdateChanged();
        }
        return Me();
    }
    // Unscaled time (true) runs while the game's time scale is 0.
    Self& SetUpdate(bool ignoreTimeScale)
    {
        if (auto* c = Live()) c->unscaled = ignoreTimeScale;
        return Me();
    }
    // The end value is an amount added to the start value.
    Self& SetRelative(bool relative = true)
    {
        if (auto* c = Unstarted("SetRelative")) c->relative = relative;
        return Me();
    }
    // The duration given at creation is a speed (units, or degrees, per second).
    Self& SetSpeedBased(bool speedBased = true)
    {
        if (auto* c = Timing("SetSpeedBased")) c->speedBased = speedBased;
        return Me();
    }
    // Off: the tween stays after completing, for Restart, Rewind or Goto.
    Self& SetAutoKill(bool autoKill = true)
    {
        if (auto* c = Live()) c->autoKill = autoKill;
        return Me();
    }
    // Tweens are never reused, so a handle can never reach another tween: accepted and ignored.
    Self& SetRecyclable(bool) { return Me(); }
    // Values are rounded to whole numbers.
    Self& SetSnapping(bool snapping = true)
    {
        if (auto* c = Live()) c->snapping = snapping;
        return Me();
    }

    // Starts at the given end value and goes to the current value; the target takes the
    // start value at once.
    Self& From()
    {
        if (auto* c = Unstarted("From")) c->SetFrom(nullptr, true, false);
        return Me();
    }
    // Starts at `value` (relative: the current value plus it).
    Self& From(float value, bool setImmediately = true, bool relative = false) { return FromValue(value, setImmediately, relative); }
    Self& From(double value, bool setImmediately = true, bool relative = false) { return FromValue(float(value), setImmediately, relative); }
    Self& From(int value, bool setImmediately = true, bool relative = false) { return FromValue(float(value), setImmediately, relative); }
    Self& From(Vector2 value, bool setImmediately = true, bool relative = false) { return FromValue(value, setImmediately, relative); }
    Self& From(Vector3 value, bool setImmediately = true, bool relative = false) { return FromValue(value, setImmediately, relative); }
    Self& From(Vector4 value, bool setImmediately = true, bool relative = false) { return FromValue(value, setImmediately, relative); }
    Self& From(Color value, bool setImmediately = true, bool relative = false) { return FromValue(value, setImmediately, relative); }
    Self& From(Quaternion value, bool setImmediately = true, bool relative = false) { return FromValue(value, setImmediately, relative); }
    Self& From(Rect value, bool setImmediately = true, bool relative = false) { return FromValue(value, setImmediately, relative); }

    // Callbacks. Each replaces the previous one of its kind; an exception in one is logged.
    Self& OnStart(std::function<void()> fn) { return Set(&detail::TweenCallbacks::onStart, std::move(fn)); }
    Self& OnPlay(std::function<void()> fn) { return Set(&detail::TweenCallbacks::onPlay, std::move(fn)); }
    Self& OnUpdate(std::function<void()> fn) { return Set(&detail::TweenCallbacks::onUpdate, std::move(fn)); }
    Self& OnStepComplete(std::function<void()> fn) { return Set(&detail::TweenCallbacks::onStepComplete, std::move(fn)); }
    Self& OnComplete(std::function<void()> fn) { return Set(&detail::TweenCallbacks::onComplete, std::move(fn)); }
    Self& OnKill(std::function<void()> fn) { return Set(&detail::TweenCallbacks::onKill, std::move(fn)); }
    Self& OnPause(std::function<void()> fn) { return Set(&detail::TweenCallbacks::onPause, std::move(fn)); }
    Self& OnRewind(std::function<void()> fn) { return Set(&detail::TweenCallbacks::onRewind, std::move(fn)); }

protected:
    Self& Me() { return static_cast<Self&>(*this); }

private:
    Self& Set(detail::TweenCallback detail::TweenCallbacks::*which, std::function<void()> fn)
    {
        if (auto* c = Live()) {
            c->Callbacks().*which = fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr;
        }
        return Me();
    }
    Self& FromValue(detail::TweenValue value, bool setImmediately, bool relative)
    {
        if (auto* c = Unstarted("From")) c->SetFrom(&value, setImmediately, relative);
        return Me();
    }
};

// A tween of one value; made by Tweens::To and the DO... shortcuts.
class Tween final : public TweenSettings<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenSettings(std::move(core)) {}
    // Any handle (a sequence, a path) as a plain tween handle.
    Tween(const TweenHandle& other) : TweenSettings(other.Core()) {}
};

} // namespace engine
