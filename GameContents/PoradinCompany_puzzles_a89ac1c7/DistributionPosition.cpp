/*
 * Puts a puzzle piece on a place of the panel.
 */
#include "GameContents/PoradinCompany_puzzles_a89ac1c7/DistributionPosition.h"

#include "GameContents/PoradinCompany_puzzles_a89ac1c7/ItemDrag.h"

#include "GameContents/puzzle_kit/AnimationTween.h"

namespace GameContents::PoradinCompany_puzzles_a89ac1c7 {

void DistributionPosition::MoveToPos(ItemDrag* piece, engine::Transform* place)
{
    if (!piece || !place) return;
    piece->SetParent(place);
    // A held piece changes parent but does not slide, so it stays under the finger.
    if (!piece->IsHold) PuzzleKit::AnimationTween::MoveItemTransform(piece->GetTransform(), engine::Vector3(0, 0, 0));
}

} // namespace GameContents::PoradinCompany_puzzles_a89ac1c7
