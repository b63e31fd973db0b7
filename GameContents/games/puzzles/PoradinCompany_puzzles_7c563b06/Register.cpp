/*
 * Fills one module, under this game's type prefix, with the kit's catch form and the game's own
 * components, so that scene documents can name them.
 */
#include "GameContents/games/puzzles/PoradinCompany_puzzles_7c563b06/Register.h"

#include "GameContents/games/puzzles/PoradinCompany_puzzles_7c563b06/CircleMoving.h"
#include "GameContents/games/puzzles/PoradinCompany_puzzles_7c563b06/GameController.h"
#include "GameContents/games/puzzles/PoradinCompany_puzzles_7c563b06/Item.h"

#include "GameContents/kits/puzzle_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::PoradinCompany_puzzles_7c563b06 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    PuzzleKit::RegisterKit(module, PuzzleKit::PuzzleKitForm::CatchItems);
    // A new component of this game has to join this list to be registered with the others.
    VELMORA_REGISTER_COMPONENTS(module, GameController, Item, CircleMoving);
}

} // namespace GameContents::PoradinCompany_puzzles_7c563b06
