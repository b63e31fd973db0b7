/*
 * Builds this game wholly from shared kits: the cooking kit in its default form, plus the puzzle
 * kit's plain safe-area helper, both registered under kTypePrefix.
 */
#include "GameContents/games/cooking/byWexAldren_cooking_394f5f5c/Register.h"

#include "GameContents/kits/cooking_kit/KitRegistration.h"
#include "GameContents/kits/puzzle_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::byWexAldren_cooking_394f5f5c {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    CookingKit::RegisterKit(module);
    PuzzleKit::RegisterPlainSafeAreaHelper(module);
}

} // namespace GameContents::byWexAldren_cooking_394f5f5c
