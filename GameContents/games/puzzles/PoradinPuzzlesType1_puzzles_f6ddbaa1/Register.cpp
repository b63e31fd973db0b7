/*
 * Registers the puzzle kit in its DragPuzzle form and the game's three components, both through
 * one module opened with kTypePrefix.
 */
#include "GameContents/games/puzzles/PoradinPuzzlesType1_puzzles_f6ddbaa1/Register.h"

#include "GameContents/games/puzzles/PoradinPuzzlesType1_puzzles_f6ddbaa1/GameController.h"
#include "GameContents/games/puzzles/PoradinPuzzlesType1_puzzles_f6ddbaa1/ItemDrag.h"
#include "GameContents/games/puzzles/PoradinPuzzlesType1_puzzles_f6ddbaa1/Slot.h"

#include "GameContents/kits/puzzle_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::PoradinPuzzlesType1_puzzles_f6ddbaa1 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    PuzzleKit::RegisterKit(module, PuzzleKit::PuzzleKitForm::DragPuzzle);
    // A new component of this game has to join this list to be registered with the others.
    VELMORA_REGISTER_COMPONENTS(module, GameController, ItemDrag, Slot);
}

} // namespace GameContents::PoradinPuzzlesType1_puzzles_f6ddbaa1
