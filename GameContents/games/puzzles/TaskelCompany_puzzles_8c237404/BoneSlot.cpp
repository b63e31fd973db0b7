/*
 * Decides whether a dragged bone belongs here by comparing ids. A match on pointer enter reparents
 * the bone, settles it and reports to GameController; a mismatch on drop only flags the bone,
 * whose own Dropped then reacts.
 */
#include "GameContents/games/puzzles/TaskelCompany_puzzles_8c237404/BoneSlot.h"

#include "GameContents/games/puzzles/TaskelCompany_puzzles_8c237404/BoneDrag.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_8c237404/GameController.h"

#include "GameContents/kits/counting_kit/DraggedItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::TaskelCompany_puzzles_8c237404 {

engine::Vector3 BoneSlot::GetPosition() const { return GetTransform()->Position(); }

void BoneSlot::OnPointerEnter(engine::PointerEventData& eventData)
{
    auto* piece = CountingKit::DraggedItem<BoneDrag>(eventData);
    // A bone that cannot be dragged stays where it lies even when a finger on it passes here.
    if (isComplite || !piece || !piece->Interactable() || piece->Id() != id) return;
    if (auto* sound = soundController.Get()) sound->PlaySound(1);
    // The new parent has to be set before Complite, which moves the bone to local zero, that is,
    // to this slot's origin.
    piece->GetTransform()->SetParent(GetTransform(), true);
    piece->SetIsTouched(true);
    piece->Complite();
    isComplite = true;
    if (auto* controller = gameController.Get()) {
        // The count goes up before Complete and InitDragHint, as both read it.
        controller->SetProgress(controller->Progress() + 1);
        controller->Complete();
        controller->StartRoutine(controller->InitDragHint());
    }
}

void BoneSlot::OnDrop(engine::PointerEventData& eventData)
{
    auto* piece = CountingKit::DraggedItem<BoneDrag>(eventData);
    // A filled slot flags nothing, so a bone dropped on it slides home without the wrong-drop
    // rest.
    if (isComplite || !piece || piece->Id() == id) return;
    if (auto* sound = soundController.Get()) sound->PlaySound(0);
    piece->SetIsWrong(true);
}

} // namespace GameContents::TaskelCompany_puzzles_8c237404
