/*
 * Registers the puzzle kit's dealing panel under this module's prefix, then adds the game's own
 * controller.
 */
#include "GameContents/games/sort_by_silhouette/CorvaneCompany_sort_by_silhouette_e4e80f29/Register.h"

#include "GameContents/games/sort_by_silhouette/CorvaneCompany_sort_by_silhouette_e4e80f29/SilhouettePuzzle.h"

#include "GameContents/kits/puzzle_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::CorvaneCompany_sort_by_silhouette_e4e80f29 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    PuzzleKit::RegisterDealingPanel(module, 0.5f);
    // The unqualified name picks this namespace's subclass, whose constructor sets the finger
    // form; the kit's base class would not set it.
    module.RegisterComponent<GameController>("GameController");
}

} // namespace GameContents::CorvaneCompany_sort_by_silhouette_e4e80f29
