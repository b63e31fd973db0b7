/*
 * Sorts out the piece carried into a slot by comparing ids, and leaves the verdict in the piece's
 * inSlot for CheckMove to act on.
 */
#include "GameContents/games/puzzles/PoradinPuzzlesType1_puzzles_f6ddbaa1/Slot.h"

#include "GameContents/games/puzzles/PoradinPuzzlesType1_puzzles_f6ddbaa1/ItemDrag.h"

#include "GameContents/kits/counting_kit/DraggedItem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::PoradinPuzzlesType1_puzzles_f6ddbaa1 {

engine::Vector3 Slot::GetPosition() const { return GetTransform()->Position(); }

void Slot::OnPointerEnter(engine::PointerEventData& eventData)
{
    auto* piece = CountingKit::DraggedItem<ItemDrag>(eventData);
    // A piece at rest (shaking home, or already placed) is not being carried: it takes nothing.
    if (!piece || !piece->interactable) return;
    if (piece->Id() != id) {
        piece->SetInSlot(false);
        return;
    }
    // Must come before CheckMove, which moves the piece to local zero of its parent, by then this
    // slot; keeping the world position avoids a jump.
    piece->GetTransform()->SetParent(GetTransform(), true);
    GetTransform()->SetAsLastSibling();
    piece->SetInSlot(true);
    piece->CheckMove();
    if (shadow) engine::DOFade(shadow, 0.0f, 0.3f).SetDelay(DELAY);
}

} // namespace GameContents::PoradinPuzzlesType1_puzzles_f6ddbaa1
