/*
 * Declares a press effect whose resting scale is fixed once in Awake. Press and release both aim
 * at values based on it, not on the current scale, so quick repeated presses don't shrink the
 * object further.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventSystemHandlers.h"

namespace engine {
class Button;
}

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

// Shrinks a button while it is pressed and brings it back on release or exit.
class DownUpScaler : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerExitHandler {
public:
    float _time = 0.1f;
    // Multiplies the resting scale: 0.95 takes a scale of 2 to 1.9.
    float _scale = 0.95f;
    // When false, the resting scale is one on every axis, whatever scale the object had.
    bool _useOriginalScale = true;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    engine::Vector3 OriginScale() const { return _originScale; }

    const char* TypeName() const override { return "DownUpScaler"; }
    template <class V>
    void Fields(V& v)
    {
        v("_time", _time)("_scale", _scale)("_useOriginalScale", _useOriginalScale);
    }

protected:
    void Awake() override;

private:
    void Restore();
    engine::Ref<engine::Button> _button;
    engine::Vector3 _originScale = engine::Vector3::One();
};

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
