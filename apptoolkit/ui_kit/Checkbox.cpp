/*
 * Toggles a StateButton and shows the result beside it, as a background colour or a sliding knob.
 */
#include "apptoolkit/ui_kit/Checkbox.h"

#include "apptoolkit/ui_kit/StateButton.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace PelloMi::UIKit {

void Checkbox::ChangeState()
{
    auto* button = StateButton.Get();
    if (!button) return;
    button->ChangeState();
    // Read after the toggle, so the colour matches the new state.
    if (auto* background = _background.Get()) background->SetColor(button->IsPressedState() ? _pressedColor : _color);
}

void Switcher::ChangeState()
{
    if (auto* button = GetComponent<StateButton>()) button->ChangeState();
    auto* slider = _slider.Get();
    if (!slider) return;
    engine::DOKill(slider);
    // The target is the negated x: a knob at 30 slides to -30, and the next call brings it back.
    engine::DOAnchorPosX(slider, -slider->AnchoredPosition().x, MoveSeconds).SetEase(engine::Ease::OutSine);
}

} // namespace PelloMi::UIKit
