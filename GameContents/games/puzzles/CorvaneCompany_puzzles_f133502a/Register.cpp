/*
 * Registers the dynamic items shelf and the puzzle kit's safe-area helper under this module's type
 * prefix; it adds no component classes of its own.
 */
#include "GameContents/games/puzzles/CorvaneCompany_puzzles_f133502a/Register.h"

#include "GameContents/kits/dynamic_items_shelf/ShelfRegistration.h"
#include "GameContents/kits/puzzle_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::CorvaneCompany_puzzles_f133502a {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    DynamicItemsShelf::RegisterShelf(module);
    PuzzleKit::RegisterSafeAreaHelper(module, 0.4f);
}

} // namespace GameContents::CorvaneCompany_puzzles_f133502a
