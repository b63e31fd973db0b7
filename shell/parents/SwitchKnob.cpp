#include "shell/parents/SwitchKnob.h"

#include "engine/tween/Ease.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace Velmora::Parents {

// Shown at once when the tab opens: a knob slides only for a change seen on screen.
void SwitchKnob::OnEnable() { Place(false); }

void SwitchKnob::LateUpdate()
{
    auto* t = toggle.Get();
    if (!t || (_placed && t->IsOn() == _shownOn)) return;
    Place(_placed);
}

void SwitchKnob::Place(bool animated)
{
    auto* t = toggle.Get();
    auto* k = knob.Get();
    if (!t || !k) return;
    _shownOn = t->IsOn();
    _placed = true;
    const float x = _shownOn ? travel : -travel;
    engine::DOKill(knob);
    if (animated) {
        engine::DOAnchorPosX(knob, x, MoveSeconds).SetEase(engine::Ease::OutSine);
    } else {
        const auto at = k->AnchoredPosition();
        k->SetAnchoredPosition({x, at.y});
    }
}

} // namespace Velmora::Parents
