#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Toggle;
} // namespace engine

namespace Velmora::Parents {

// The knob of a settings switch: it stands at the right end of the track while the toggle is
// on and at the left end while it is off, and slides across (0.2 s, sine-out) when the state
// changes, whether a tap or code changed it (with or without the toggle's event).
class SwitchKnob : public engine::Behaviour {
public:
    static constexpr float MoveSeconds = 0.2f;

    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::RectTransform> knob;
    float travel = 33; // the knob's anchored x when on; the negative when off

    bool ShownOn() const { return _shownOn; }

    const char* TypeName() const override { return "SwitchKnob"; }
    template <class V>
    void Fields(V& v)
    {
        v("toggle", toggle)("knob", knob)("travel", travel);
    }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Place(bool animated);

    bool _shownOn = false;
    bool _placed = false;
};

} // namespace Velmora::Parents
