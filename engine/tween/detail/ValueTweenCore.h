#pragma once
#include "engine/core/Maths.h"
#include "engine/tween/detail/TweenCore.h"
#include "engine/tween/detail/ValueOps.h"

#include <exception>
#include <functional>
#include <string>
#include <variant>

namespace engine::detail {

enum class FromMode { None, FromEnd, FromValue };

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
