/*
 * Colours the label on pointer down and turns it white on pointer up; without a label both
 * handlers do nothing.
 */
#include "apptoolkit/parental_gate/ButtonController.h"

#include "engine/ui/Text.h"

namespace ParentalGateMathUtils {

void ButtonController::OnPointerDown(engine::PointerEventData&)
{
    if (auto* label = text.Get()) label->SetColor(PressedColor);
}

void ButtonController::OnPointerUp(engine::PointerEventData&)
{
    if (auto* label = text.Get()) label->SetColor(engine::Color::White());
}

} // namespace ParentalGateMathUtils
