/*
 * Registers the puzzle kit in its board form together with this game's five components. Kit and
 * components go through the same module, so they share kTypePrefix, and the board test sets its
 * game up with this same function.
 */
#include "GameContents/PoradinCompany_puzzles_a89ac1c7/Register.h"

#include "GameContents/PoradinCompany_puzzles_a89ac1c7/DealingPanel.h"

#include "GameContents/puzzle_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::PoradinCompany_puzzles_a89ac1c7 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    PuzzleKit::RegisterKit(module, PuzzleKit::PuzzleKitForm::BoardPuzzle, 0.5f);
    module.RegisterComponent<GameController>("GameController");
    module.RegisterComponent<ItemDrag>("ItemDrag");
    module.RegisterComponent<Slot>("Slot");
    module.RegisterComponent<DistributionPosition>("DistributionPosition");
    module.RegisterComponent<ImagesSetCurrent>("ImagesSetCurrent");
}

} // namespace GameContents::PoradinCompany_puzzles_a89ac1c7
