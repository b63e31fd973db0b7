#pragma once
// The board puzzle's classes are the puzzle kit's dealing-panel puzzle in its board form.
#include "GameContents/kits/puzzle_kit/dealing_panel/DistributionPosition.h"
#include "GameContents/kits/puzzle_kit/dealing_panel/GameController.h"
#include "GameContents/kits/puzzle_kit/dealing_panel/ImagesSetCurrent.h"
#include "GameContents/kits/puzzle_kit/dealing_panel/ItemDrag.h"
#include "GameContents/kits/puzzle_kit/dealing_panel/Slot.h"

namespace GameContents::PoradinCompany_puzzles_a89ac1c7 {

using PuzzleKit::DistributionPosition;
using PuzzleKit::GameController;
using PuzzleKit::ImagesSetCurrent;
using PuzzleKit::ItemDrag;
using PuzzleKit::ObjectPuzzle;
using PuzzleKit::Slot;

} // namespace GameContents::PoradinCompany_puzzles_a89ac1c7
