/*
 * Judges a drop by comparing ids and leaves the outcome as marks on the piece, which
 * PictureDrag::Dropped then acts on.
 */
#include "GameContents/games/puzzles/TaskelCompany_puzzles_6d9330c9/PictureSlot.h"

#include "GameContents/games/puzzles/TaskelCompany_puzzles_6d9330c9/PictureDrag.h"

#include "GameContents/kits/counting_kit/DraggedItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::TaskelCompany_puzzles_6d9330c9 {

engine::Vector3 PictureSlot::GetPosition() const { return GetTransform()->Position(); }

void PictureSlot::OnDrop(engine::PointerEventData& eventData)
{
    auto* piece = CountingKit::DraggedItem<PictureDrag>(eventData);
    if (!piece) return;
    // Occupancy is not looked at: a foreign piece is refused the same way on a full slot.
    if (piece->Id() != id) {
        if (auto* sound = soundController.Get()) sound->PlaySound(1);
        piece->SetIsWrong(true);
        piece->WrongRotation();
        return;
    }
    if (auto* sound = soundController.Get()) sound->PlaySound(2);
    // Placed finds its slot through the piece's parent, so the move happens here, before it runs.
    piece->GetTransform()->SetParent(GetTransform(), true);
    piece->GetTransform()->SetSiblingIndex(2);
    piece->SetInteractable(false);
    piece->SetIsTouched(true);
    isItOccupied = true;
}

} // namespace GameContents::TaskelCompany_puzzles_6d9330c9
