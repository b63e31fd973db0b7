/*
 * Gives a piece its new home in the panel, by a separate path for each carry form; a null piece or
 * place changes nothing.
 */
#include "GameContents/kits/puzzle_kit/dealing_panel/DistributionPosition.h"

#include "GameContents/kits/puzzle_kit/dealing_panel/ItemDrag.h"

#include "GameContents/kits/puzzle_kit/AnimationTween.h"

namespace GameContents::PuzzleKit {

void DistributionPosition::MoveToPos(ItemDrag* piece, engine::Transform* place)
{
    if (!piece || !place) return;
    if (piece->Finger()) {
        // The finger form re-parents the piece itself, held or placed alike.
        piece->WaitDrag();
        piece->GetTransform()->SetParent(place, true);
        AnimationTween::MoveItemTransform(piece->GetTransform(), engine::Vector3(0, 0, 0));
        return;
    }
    // This is ItemDrag's own SetParent: a piece no longer interactable notes the new home but
    // keeps its parent.
    piece->SetParent(place);
    if (!piece->IsHold) AnimationTween::MoveItemTransform(piece->GetTransform(), engine::Vector3(0, 0, 0));
}

} // namespace GameContents::PuzzleKit
