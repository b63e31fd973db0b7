#pragma once
#include "GameContents/kits/puzzle_kit/dealing_panel/DistributionPosition.h"
#include "GameContents/kits/puzzle_kit/dealing_panel/GameController.h"
#include "GameContents/kits/puzzle_kit/dealing_panel/ImagesSetCurrent.h"
#include "GameContents/kits/puzzle_kit/dealing_panel/ItemDrag.h"
#include "GameContents/kits/puzzle_kit/dealing_panel/Slot.h"

namespace GameContents::CorvaneCompany_sort_by_silhouette_e4e80f29 {

// The dealing-panel controller in its finger form; the pieces it makes follow it.
class GameController : public PuzzleKit::GameController {
public:
    GameController() { form = PuzzleKit::CarryForm::Finger; }
};

using PuzzleKit::DistributionPosition;
using PuzzleKit::ImagesSetCurrent;
using PuzzleKit::ItemDrag;
using PuzzleKit::Slot;

} // namespace GameContents::CorvaneCompany_sort_by_silhouette_e4e80f29
