/*
 * Checks a released tool against the controller's currentId: a wrong one only plays a sound, the
 * right one is used up and moves the game on.
 */
#include "GameContents/games/puzzles/TaskelCompany_puzzles_8c237404/MedicalTap.h"

#include "GameContents/games/puzzles/TaskelCompany_puzzles_8c237404/GameController.h"

namespace GameContents::TaskelCompany_puzzles_8c237404 {

void MedicalTap::OnPointerUp(engine::PointerEventData&)
{
    auto* controller = gameController.Get();
    if (!controller || !controller->IsClickable()) return;
    auto* sound = soundController.Get();
    if (id != controller->CurrentId()) {
        if (sound) sound->PlaySound(0);
        return;
    }
    SetEnabled(false);
    isPressed = true;
    if (auto* hint = hintTapController.Get()) hint->StopHint();
    if (sound) sound->PlayEquipment(id);
    // Has to come before LegComplete, which finds the treatment at currentId - 1.
    controller->SetCurrentId(controller->CurrentId() + 1);
    controller->LegComplete();
}

} // namespace GameContents::TaskelCompany_puzzles_8c237404
