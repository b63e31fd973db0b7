#pragma once
#include "engine/core/Color.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine { class Texture2D; class SceneObject; }

namespace PelloMi {

// A shared value as a data asset; every change is announced through OnUpdate. In manual mode
// code cannot change it.
class Variable {
public:
    virtual ~Variable() = default;
    engine::EventAccessor<> OnUpdate() { return engine::EventAccessor<>(_onUpdate); }
    // Raises OnUpdate without touching the value, also in manual mode.
    void InvokeUpdate() { _onUpdate.Raise(); }
    bool ManualMode() const { return _manualMode; }
    void SetManualMode(bool manual) { _manualMode = manual; }

    template <class V> void Fields(V& v) { v("_manualMode", _manualMode); }

protected:
    bool _manualMode = false;
    engine::Event<> _onUpdate;
};

template <class T, class Self>
class TypedVariable : public Variable {
public:
    const T& Value() const { return _value; }
    // Stores the value and raises OnUpdate, also when the value is unchanged.
    void SetValue(T value)
    {
        if (_manualMode) return;
        _value = std::move(value);
        InvokeUpdate();
    }
    void SetValue(const Self& other) { SetValue(other._value); }

    template <class V> void Fields(V& v)
    {
        Variable::Fields(v);
        v("_value", _value);
    }

protected:
    T _value{};
};

class BoolVariable : public TypedVariable<bool, BoolVariable> {};
class StringVariable : public TypedVariable<std::string, StringVariable> {};
class ColorVariable : public TypedVariable<engine::Color, ColorVariable> {
public:
    ColorVariable() { _value = engine::Color(0, 0, 0, 0); }
};
class Texture2DVariable : public TypedVariable<std::shared_ptr<engine::Texture2D>, Texture2DVariable> {};
// An object template (prefab) reference.
class BlueprintVariable : public TypedVariable<std::shared_ptr<engine::SceneObject>, BlueprintVariable> {};

class IntVariable : public TypedVariable<int32_t, IntVariable> {
public:
    // Wraps on 32-bit overflow.
    void ApplyChange(int32_t amount)
    {
        if (_manualMode) return;
        _value = int32_t(uint32_t(_value) + uint32_t(amount));
        InvokeUpdate();
    }
    void ApplyChange(const IntVariable& amount) { ApplyChange(amount.Value()); }
};

class FloatVariable : public TypedVariable<float, FloatVariable> {
public:
    void ApplyChange(float amount)
    {
        if (_manualMode) return;
        _value += amount;
        InvokeUpdate();
    }
    void ApplyChange(const FloatVariable& amount) { ApplyChange(amount.Value()); }
};

} // namespace PelloMi
