#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiRuntime.h"

namespace engine {

void Button::Press()
{
    if (!IsActive() || !IsInteractable()) return;
    _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&)
{
    Press();
    if (!IsActive() || !IsInteractable()) return;
    // Show the press for the fade time, then the state the button is really in.
    DoStateTransition(SelectionState::Pressed, false);
    float wait = Colors().fadeDuration, elapsed = 0;
    UiRuntime::Get().Animate(this, "submit", [this, wait, elapsed](float unscaled, float) mutable {
        elapsed += unscaled;
        if (elapsed < wait) return true;
        DoStateTransition(CurrentSelectionState(), false);
        return false;
    });
}

} // namespace engine
