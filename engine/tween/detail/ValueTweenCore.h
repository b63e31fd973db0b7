#pragma once
#include "engine/core/Maths.h"
#include "engine/tween/detail/TweenCore.h"
#include "engine/tween/detail/TweenLane.h"
#include "engine/tween/detail/ValueOps.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace engine::detail {

enum class FromMode { None, FromEnd, FromValue };

template <class T>
class ValueLane;

// A tween of a value read and written through a getter and a setter.
template <class T>
class ValueTweenCore final : public TweenCore {
public:
    using Ops = ValueOps<T>;

    // The setter and the two ends are what a step reads of its own: first, next to the
    // base's step fields.
    std::function<void(T)> setter;

private:
    T _start{}, _end{};

public:
    std::function<T()> getter;
    T endValue{}; // as given: an amount when relative

    T StartValue() const { return _start; }
    T EndValue() const { return _end; }

    size_t LaneKind() const override { return LaneKindOf<T>(); }
    std::unique_ptr<TweenLane> MakeLane() const override { return std::make_unique<ValueLane<T>>(); }

protected:
    bool Startup() override
    {
        if (!getter || !setter) return false;
        if (!_valuesSet) ComputeValues();
        if (speedBased) duration = duration > 0 ? Ops::Distance(_start, _end) / duration : 0;
        return true;
    }

    void Apply(double ratio, int loopIndex, bool) override
    {
        T v = Ops::Lerp(_start, _end, Eased(ratio));
        if (int inc = IncrementalLoops(loopIndex)) v = Ops::Add(v, Ops::Scale(_change, float(inc)));
        if (snapping) v = Ops::Snap(v);
        setter(v);
    }

    bool ApplyFrom(const TweenValue* value, bool setNow, bool fromRelative) override
    {
        if (!getter || !setter) return false;
        if (value) {
            T converted{};
            bool ok = std::visit([&](const auto& v) { return ConvertValue<T>(v, converted); }, *value);
            if (!ok) return false;
            _fromMode = FromMode::FromValue;
            _fromValue = converted;
            _fromRelative = fromRelative;
        } else {
            _fromMode = FromMode::FromEnd;
        }
        if (setNow) {
            ComputeValues();
            setter(_start);
        }
        return true;
    }

    void OnKilled(bool) override
    {
        getter = nullptr;
        setter = nullptr;
    }

private:
    void ComputeValues()
    {
        T current = getter();
        T end = relative ? Ops::Add(current, endValue) : endValue;
        switch (_fromMode) {
        case FromMode::FromEnd:
            _start = end;
            _end = current;
            break;
        case FromMode::FromValue:
            _start = _fromRelative ? Ops::Add(current, _fromValue) : _fromValue;
            _end = end;
            break;
        case FromMode::None:
            _start = current;
            _end = end;
            break;
        }
        _change = Ops::Sub(_end, _start);
        _valuesSet = true;
    }

    T _change{};
    FromMode _fromMode = FromMode::None;
    T _fromValue{};
    bool _fromRelative = false;
    bool _valuesSet = false;
};

// The lane of the value tweens of type T. A steady tween's step state (where it is, the loop
// it is in, its two ends, its ease, its setter and the object it watches) is kept here in one
// array, read by a tight loop; every other step goes through the core, after which the tween
// comes back to the fast path if it is steady again. The fast step is the usual step of
// TweenCore::Update, computed the same way.
template <class T>
class ValueLane final : public TweenLane {
public:
    void Step(TweenManager* manager, UpdateType type, size_t from, size_t to, double dt, double unscaledDt,
              bool canEnter, bool& dirty) override
    {
        for (size_t i = from; i < to; ++i) {
            if (i + kLaneAhead < to) {
                // What the step reads outside this array: the setter (in the core; it may
                // straddle two lines) and the watched object's anchor.
                const Run& ahead = _runs[i + kLaneAhead];
                if (ahead.fast) {
                    const char* setter = reinterpret_cast<const char*>(ahead.setter);
                    __builtin_prefetch(setter);
                    __builtin_prefetch(setter + sizeof(*ahead.setter) - 1);
                    __builtin_prefetch(ahead.watch);
                }
            }
            Run& r = _runs[i];
            if (!r.fast) {
                StepCore(manager, type, _cores[i].get(), dt, unscaledDt, dirty);
                if (canEnter) Enter(manager, type, i);
                continue;
            }
            const double d = (r.unscaled ? unscaledDt : dt) * r.timeScale;
            const double at = r.position + d;
            if (!(d >= 0 && at >= r.loopStart && at < r.loopEnd && at < r.last) || (r.watch && !r.watch->alive)) {
                // A loop ends, or the target is gone: the core takes this step.
                Sync(uint32_t(i), true);
                StepCore(manager, type, _cores[i].get(), dt, unscaledDt, dirty);
                if (canEnter) Enter(manager, type, i);
                continue;
            }
            r.position = at;
            double ratio = std::clamp((at - r.loopStart) / r.duration, 0.0, 1.0);
            if (r.mirrored) ratio = 1.0 - ratio;
            const T value = ValueOps<T>::Lerp(r.from, r.to, Easing::Evaluate(r.ease, float(ratio), r.easeParam, r.easePeriod));
            const Anchor* watch = r.watch;
            try {
                (*r.setter)(value);
                // The setter may have changed anything (this tween too) or added tweens.
                if (_runs[i].fast) {
                    if (watch && !watch->alive) {
                        _cores[i]->KillSilently();
                        dirty = true;
                    }
                } else {
                    // Taken off by a call on it: as the core's own step goes on after its setter.
                    TweenCore& core = *_cores[i];
                    if (core.alive && core.TargetDead()) core.KillSilently();
                    if (core.alive && Moves(core) == _runs[i].movesAtLeave && core.callbacks) FireUpdate(core);
                    if (!core.alive) dirty = true;
                }
            } catch (const std::exception& e) {
                Failed(*_cores[i], e.what());
                dirty = true;
            } catch (...) {
                Failed(*_cores[i], nullptr);
                dirty = true;
            }
        }
    }

    void Sync(uint32_t slot, bool leave) override
    {
        Run& r = _runs[slot];
        TweenCore& core = *_cores[slot];
        core.position = r.position;
        if (leave) {
            r.fast = false;
            r.movesAtLeave = Moves(core);
            Link(core, nullptr, 0);
        }
    }

protected:
    void Grow() override { _runs.emplace_back(); }
    void Shift(size_t from, size_t to) override { _runs[to] = _runs[from]; }
    void Truncate(size_t size) override { _runs.resize(size); }

private:
    struct Run {
        double position = 0;            // seconds across loops, as the core's
        double loopStart = 0, loopEnd = 0; // the current loop's start; its end less the tolerance
        double last = 0;                // the end of the last loop less the tolerance; infinity for endless ones
        double duration = 0;
        T from{}, to{};
        const std::function<void(T)>* setter = nullptr;
        const Anchor* watch = nullptr; // the one object whose destruction kills the tween
        float timeScale = 1, easeParam = 0, easePeriod = 0;
        uint32_t movesAtLeave = 0;
        Ease ease = Ease::Linear;
        bool mirrored = false; // a yoyo loop going back
        bool unscaled = false;
        bool fast = false;
    };

    void Enter(TweenManager* manager, UpdateType type, size_t i)
    {
        auto& core = static_cast<ValueTweenCore<T>&>(*_cores[i]);
        if (core.OnFastPath() || core.manager != manager || core.updateType != type || !core.setter || !core.Steady())
            return;
        Run& r = _runs[i];
        r.position = core.position;
        r.duration = core.duration;
        r.loopStart = core.completedLoops * core.duration;
        r.loopEnd = r.loopStart + core.duration - kTimeEpsilon;
        r.last = core.IsInfinite() ? std::numeric_limits<double>::infinity() : core.duration * core.loops - kTimeEpsilon;
        r.from = core.StartValue();
        r.to = core.EndValue();
        r.setter = &core.setter;
        r.watch = core.guard ? core.guard.get() : core.targetAnchor ? core.targetAnchor.get() : core.linkAnchor.get();
        r.timeScale = core.timeScale;
        r.easeParam = core.easeParam;
        r.easePeriod = core.easePeriod;
        r.ease = core.ease;
        r.mirrored = core.loopType == LoopType::Yoyo && (core.completedLoops & 1) != 0 && core.completedLoops > 0;
        r.unscaled = core.unscaled;
        r.fast = true;
        Link(core, this, uint32_t(i));
    }

    std::vector<Run> _runs;
};

// A rotation given as Euler angles, turned according to a RotateMode.
class EulerRotationCore final : public TweenCore {
public:
    std::function<Quaternion()> getter;
    std::function<void(Quaternion)> setter;
    Vector3 endValue;
    RotateMode mode = RotateMode::Fast;

protected:
    bool Startup() override
    {
        if (!getter || !setter) return false;
        if (!_valuesSet) ComputeValues();
        if (speedBased) duration = duration > 0 ? _change.Magnitude() / duration : 0;
        return true;
    }

    void Apply(double ratio, int loopIndex, bool) override
    {
        float e = Eased(ratio) + float(IncrementalLoops(loopIndex));
        switch (mode) {
        case RotateMode::WorldAxisAdd: setter(Quaternion::Euler(_change * e) * _startRotation); break;
        case RotateMode::LocalAxisAdd: setter(_startRotation * Quaternion::Euler(_change * e)); break;
        default: setter(Quaternion::Euler(_startAngles + _change * e)); break;
        }
    }

    bool ApplyFrom(const TweenValue* value, bool setNow, bool fromRelative) override
    {
        if (!getter || !setter || mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) return false;
        if (value) {
            Vector3 converted;
            bool ok = std::visit([&](const auto& v) { return ConvertValue<Vector3>(v, converted); }, *value);
            if (!ok) return false;
            _fromMode = FromMode::FromValue;
            _fromValue = converted;
            _fromRelative = fromRelative;
        } else {
            _fromMode = FromMode::FromEnd;
        }
        if (setNow) {
            ComputeValues();
            setter(Quaternion::Euler(_startAngles));
        }
        return true;
    }

    void OnKilled(bool) override
    {
        getter = nullptr;
        setter = nullptr;
    }

private:
    void ComputeValues()
    {
        _startRotation = getter();
        _valuesSet = true;
        if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) {
            _change = endValue;
            return;
        }
        Vector3 current = _startRotation.EulerAngles();
        Vector3 end = relative ? current + endValue : endValue;
        Vector3 start = current;
        if (_fromMode == FromMode::FromEnd) {
            start = end;
            end = current;
        } else if (_fromMode == FromMode::FromValue) {
            start = _fromRelative ? current + _fromValue : _fromValue;
        }
        if (mode == RotateMode::Fast && !relative) {
            // The shortest way: no axis turns more than half a turn.
            for (int i = 0; i < 3; ++i) end[i] = start[i] + Maths::DeltaAngle(start[i], end[i]);
        }
        _startAngles = start;
        _change = end - start;
    }

    Quaternion _startRotation;
    Vector3 _startAngles, _change;
    FromMode _fromMode = FromMode::None;
    Vector3 _fromValue;
    bool _fromRelative = false;
    bool _valuesSet = false;
};

// Adds its change to whatever the value is at each step, so several such tweens (and other
// writers) combine instead of fighting.
template <class T>
class BlendCore final : public TweenCore {
public:
    using Ops = ValueOps<T>;
    std::function<T()> getter;
    std::function<void(T)> setter;
    T by{};

protected:
    bool Startup() override
    {
        if (!getter || !setter) return false;
        if (speedBased) duration = duration > 0 ? Ops::Distance(T{}, by) / duration : 0;
        return true;
    }
    void Apply(double ratio, int loopIndex, bool) override
    {
        T reached = Ops::Scale(by, Eased(ratio) + float(IncrementalLoops(loopIndex)));
        T delta = Ops::Sub(reached, _applied);
        _applied = reached;
        setter(Ops::Add(getter(), delta));
    }
    void OnKilled(bool) override
    {
        getter = nullptr;
        setter = nullptr;
    }

private:
    T _applied{};
};

// The rotation form of BlendCore: turns by Euler angles about world or local axes.
class BlendRotationCore final : public TweenCore {
public:
    std::function<Quaternion()> getter;
    std::function<void(Quaternion)> setter;
    Vector3 by;
    bool worldAxes = true;

protected:
    bool Startup() override
    {
        if (!getter || !setter) return false;
        if (speedBased) duration = duration > 0 ? by.Magnitude() / duration : 0;
        return true;
    }
    void Apply(double ratio, int loopIndex, bool) override
    {
        Vector3 reached = by * (Eased(ratio) + float(IncrementalLoops(loopIndex)));
        Quaternion delta = Quaternion::Euler(reached - _applied);
        _applied = reached;
        setter(worldAxes ? delta * getter() : getter() * delta);
    }
    void OnKilled(bool) override
    {
        getter = nullptr;
        setter = nullptr;
    }

private:
    Vector3 _applied;
};

// A tween of nothing that calls back when it ends: delayed calls.
class CallCore final : public TweenCore {
public:
    std::function<void()> call;

protected:
    void Apply(double, int, bool) override {}
    void OnFinished() override
    {
        auto fn = call; // a copy: the call may kill or restart this tween
        if (!fn) return;
        try {
            fn();
        } catch (const std::exception& e) {
            Warn((std::string("exception in a delayed call: ") + e.what()).c_str());
        }
    }
    void OnKilled(bool) override { call = nullptr; }
};

} // namespace engine::detail
