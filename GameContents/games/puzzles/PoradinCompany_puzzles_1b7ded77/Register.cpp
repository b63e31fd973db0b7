/*
 * Enters the rotate puzzle's components and the puzzle kit they rely on in the engine's registry,
 * under the prefix that scene documents use.
 */
#include "GameContents/games/puzzles/PoradinCompany_puzzles_1b7ded77/Register.h"

#include "GameContents/games/puzzles/PoradinCompany_puzzles_1b7ded77/GameController.h"
#include "GameContents/games/puzzles/PoradinCompany_puzzles_1b7ded77/Item.h"

#include "GameContents/kits/puzzle_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::PoradinCompany_puzzles_1b7ded77 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    // The test scene builds its kit audio with this same form, so the two have to change together.
    PuzzleKit::RegisterKit(module, PuzzleKit::PuzzleKitForm::RotateUpright);
    VELMORA_REGISTER_COMPONENTS(module, GameController, Item);
}

} // namespace GameContents::PoradinCompany_puzzles_1b7ded77
