/*
 * Registers the kit's dealing-panel types under this game's prefix, then adds the controller by
 * name. GameController here is the kit's class, brought in by the using lines of DealingPanel.h.
 */
#include "GameContents/games/puzzles/PoradinCompany_puzzles_a89ac1c7/Register.h"

#include "GameContents/games/puzzles/PoradinCompany_puzzles_a89ac1c7/DealingPanel.h"

#include "GameContents/kits/puzzle_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::PoradinCompany_puzzles_a89ac1c7 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    PuzzleKit::RegisterDealingPanel(module, 0.5f);
    module.RegisterComponent<GameController>("GameController");
}

} // namespace GameContents::PoradinCompany_puzzles_a89ac1c7
