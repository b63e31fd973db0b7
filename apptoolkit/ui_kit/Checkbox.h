#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

namespace PelloMi::UIKit {

class StateButton;

// A state button whose background takes the pressed or the normal colour.
class Checkbox : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _background;
    engine::Color _color = engine::Color::White();
    engine::Color _pressedColor = engine::Color::White();
    engine::Ref<class StateButton> StateButton;

    void ChangeState();

    const char* TypeName() const override { return "Checkbox"; }
    template <class V>
    void Fields(V& v)
    {
        v("_background", _background)("_color", _color)("_pressedColor", _pressedColor)("StateButton", StateButton);
    }
};

// A switch: the state button on this object changes and the knob jumps to the mirrored side.
class Switcher : public engine::Behaviour {
public:
    static constexpr float MoveSeconds = 0.2f;
    engine::Ref<engine::RectTransform> _slider;

    void ChangeState();

    const char* TypeName() const override { return "Switcher"; }
    template <class V>
    void Fields(V& v)
    {
        v("_slider", _slider);
    }
};

} // namespace PelloMi::UIKit
