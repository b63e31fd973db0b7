#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

// Moves its object in world space between an appear and a hide position, along x when the two
// differ in x, else along y.
class TweenMover : public engine::Behaviour {
public:
    engine::Vector3 _appearPosition;
    engine::Vector3 _hidePosition;
    engine::Ease _appearEase = engine::Ease::OutSine;
    engine::Ease _hideEase = engine::Ease::InSine;
    float _duration = 0.5f;

    void Show();
    void Hide();
    void SetAppearPositionY(float y) { _appearPosition.y = y; }
    float Duration() const { return _duration; }

    const char* TypeName() const override { return "TweenMover"; }
    template <class V>
    void Fields(V& v)
    {
        v("_appearPosition", _appearPosition)("_hidePosition", _hidePosition)("_appearEase", _appearEase)(
            "_hideEase", _hideEase)("_duration", _duration);
    }

private:
    void MoveTo(engine::Vector3 target, engine::Ease ease);
};

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
