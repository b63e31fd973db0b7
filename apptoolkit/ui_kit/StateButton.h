#pragma once
#include "engine/core/Color.h"
#include "engine/ui/Button.h"

#include <memory>

namespace engine {
class Sprite;
}

namespace PelloMi::UIKit {

// A button with two looks: the field holds the look of the state not shown (a sprite when one
// is set, else a colour), and a state change swaps it with the image's.
class StateButton : public engine::Button {
public:
    std::shared_ptr<engine::Sprite> _stateImage;
    engine::Color _stateColor = engine::Color::White();
    bool _isPressed = false;

    bool IsPressedState() const { return _isPressed; }
    void ChangeState();
    void ResetState();
    virtual void ChangeView();

    const char* TypeName() const override { return "StateButton"; }
    template <class V>
    void Fields(V& v)
    {
        engine::Button::Fields(v);
        v("_stateImage", _stateImage)("_stateColor", _stateColor)("_isPressed", _isPressed);
    }

protected:
    void Awake() override;
};

// Shows its other state by mirroring itself vertically.
class FlipStateButton : public StateButton {
public:
    void ChangeView() override;
    const char* TypeName() const override { return "FlipStateButton"; }
};

} // namespace PelloMi::UIKit
