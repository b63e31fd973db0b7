#pragma once
#include "engine/tween/PathTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/ValueTweenCore.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
template <class T>
inline constexpr bool IsTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
    std::is_same_v<T, Vector4> || std::is_same_v<T, Color> || std::is_same_v<T, Quaternion> || std::is_same_v<T, Rect>;

// Points a shortcut's tween at its target: the identity for kill-by-target, and the guard
// that kills the tween (without touching the target) once an engine object is destroyed.
template <class T>
void Aim(TweenCore& core, const T* target)
{
    core.target = TargetKey(target);
    core.guard = AnchorOf(target);
}

// Gives a new tween the manager's defaults and hands it to the manager; null (with a log
// line) when there is no engine or when called off the frame thread.
std::shared_ptr<TweenCore> Launch(std::shared_ptr<TweenCore> core);
void WarnNullTarget(const char* what);

struct TweenFilter {
    bool byTarget = false;
    const void* target = nullptr;
    const TweenId* id = nullptr;
    bool Matches(const TweenCore& core) const
    {
        if (byTarget && (!target || core.target != target)) return false; // a null target matches nothing
        if (id && !(core.id == *id)) return false;
        return true;
    }
};
} // namespace detail

// The tween library's entry points: generic tweens, sequences, delayed calls, and control of
// running tweens by target, by id or all at once. Shortcuts for engine types are the DO...
// functions (TransformTweens.h, TargetTweens.h).
class Tweens {
public:
    // A tween of whatever `getter` returns (float, int, Vector2/3/4, Color, Quaternion, Rect)
    // from its value when the tween starts to `end` over `duration` seconds.
    template <class Getter, class Setter, class End>
    static Tween To(Getter getter, Setter setter, End end, float duration)
    {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        static_assert(detail::IsTweenable<T>, "Tweens::To: the getter returns a type that cannot be tweened");
        auto core = std::make_shared<detail::ValueTweenCore<T>>();
        core->getter = std::function<T()>(std::move(getter));
        core->setter = std::function<void(T)>(std::move(setter));
        core->endValue = static_cast<T>(end);
        core->duration = duration;
        return Tween(detail::Launch(std::move(core)));
    }

    // A tween of a value of its own from `from` to `to`, handed to `onValue` at every step.
    template <class T, class F>
    static Tween Virtual(T from, std::type_identity_t<T> to, float duration, F onValue)
    {
        auto value = std::make_shared<T>(from);
        return To([value] { return *value; },
                  [value, onValue = std::move(onValue)](T v) mutable {
                      *value = v;
                      onValue(v);
                  },
                  to, duration);
    }
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue)
    {
        return Virtual<float>(from, to, duration, std::move(onValue));
    }

    // Calls `callback` after `delay` seconds; on unscaled time unless told otherwise.
    static Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

    static engine::Sequence Sequence();

    // By target (the object a shortcut moves, or the one given to SetTarget). Each returns the
    // number of tweens it acted on. Tweens inside sequences are reached through their sequence.
    template <class T>
    static int KillTarget(const T* target, bool complete = false)
    {
        return Kill(ByTarget(target), complete);
    }
    template <class T>
    static int CompleteTarget(const T* target, bool withCallbacks = false)
    {
        return Complete(ByTarget(target), withCallbacks);
    }
    template <class T>
    static int PauseTarget(const T* target) { return Pause(ByTarget(target)); }
    template <class T>
    static int PlayTarget(const T* target) { return Play(ByTarget(target)); }
    template <class T>
    static int RestartTarget(const T* target) { return Restart(ByTarget(target)); }
    template <class T>
    static int RewindTarget(const T* target) { return Rewind(ByTarget(target)); }
    template <class T>
    static bool IsTweeningTarget(const T* target, bool playingOnly = false)
    {
        return IsTweening(ByTarget(target), playingOnly);
    }
    template <class T>
    static std::vector<Tween> TweensOfTarget(const T* target, bool playingOnly = false)
    {
        return Find(ByTarget(target), playingOnly);
    }

    // By id.
    static int KillId(const TweenId& id, bool complete = false) { return Kill(ById(id), complete); }
    static int CompleteId(const TweenId& id, bool withCallbacks = false) { return Complete(ById(id), withCallbacks); }
    static int PauseId(const TweenId& id) { return Pause(ById(id)); }
    static int PlayId(const TweenId& id) { return Play(ById(id)); }
    static int RestartId(const TweenId& id) { return Restart(ById(id)); }
    static int RewindId(const TweenId& id) { return Rewind(ById(id)); }
    static bool IsTweeningId(const TweenId& id, bool playingOnly = false) { return IsTweening(ById(id), playingOnly); }
    static std::vector<Tween> TweensById(const TweenId& id, bool playingOnly = false) { return Find(ById(id), playingOnly); }

    // Everything.
    static int KillAll(bool complete = false) { return Kill({}, complete); }
    static int CompleteAll(bool withCallbacks = false) { return Complete({}, withCallbacks); }
    static int PauseAll() { return Pause({}); }
    static int PlayAll() { return Play({}); }
    static int TotalActiveTweens();
    static int TotalPlayingTweens();

    // Steps the tweens set to UpdateType::Manual.
    static void ManualUpdate(float dt, float unscaledDt);

    // Defaults of new tweens (per engine).
    static void SetDefaultEase(Ease ease, float overshootOrAmplitude = 0, float period = 0);
    static Ease DefaultEase();
    static void SetDefaultAutoKill(bool autoKill);
    static void SetDefaultLoopType(LoopType type);
    static void SetDefaultUpdate(UpdateType type, bool ignoreTimeScale = false);
    // Multiplies the time of every tween.
    static void SetTimeScale(float scale);
    static float TimeScale();

    // Control by filter, for the template forms above.
    static int Kill(const detail::TweenFilter& filter, bool complete);
    static int Complete(const detail::TweenFilter& filter, bool withCallbacks);
    static int Pause(const detail::TweenFilter& filter);
    static int Play(const detail::TweenFilter& filter);
    static int Restart(const detail::TweenFilter& filter);
    static int Rewind(const detail::TweenFilter& filter);
    static bool IsTweening(const detail::TweenFilter& filter, bool playingOnly);
    static std::vector<Tween> Find(const detail::TweenFilter& filter, bool playingOnly);

private:
    template <class T>
    static detail::TweenFilter ByTarget(const T* target)
    {
        return {true, detail::TargetKey(target), nullptr};
    }
    static detail::TweenFilter ById(const TweenId& id) { return {false, nullptr, &id}; }
};

} // namespace engine
