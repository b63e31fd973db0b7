/*
 * Sets up the first-revision module: the kit is registered first, and the context it returns is
 * then shared by the sort-by-colour games and the mazes.
 */
#include "GameContents/games/sort_by_color/Fenwarlo_sort_by_color_8c3af454/ModuleProfile.h"

#include "GameContents/kits/mazes/MazesRegistration.h"
#include "GameContents/kits/sort_by_color/SortByColorRegistration.h"
#include "GameContents/kits/sort_by_color/SortByColorRevision.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_sort_by_color_8c3af454 {

Toolkit::ToolkitProfile ModuleProfile()
{
    // The name has no trailing dot, unlike `kTypePrefix`.
    return SortByColor::SortByColorKitRevision("Fenwarlo_sort_by_color_8c3af454", SortByColor::KitRevision::First);
}

SortByColor::SortByColorSettings SortByColorProfile()
{
    // With 450 between neighbours, four holes stand at -675, -225, 225 and 675.
    return {.holeSpacing = 450, .armingDelayMs = 0, .type7ClearsZOrder = false, .activatorTakesPictures = false};
}

void Register(engine::Registry& registry)
{
    // Both family registrations below need this context, so the kit goes first.
    auto context = Toolkit::RegisterKit(registry, ModuleProfile(), kTypePrefix);
    SortByColor::RegisterFamily(registry, context, kTypePrefix, SortByColorProfile());
    Mazes::RegisterFamily(registry, context, kTypePrefix);
}

} // namespace GameContents::Fenwarlo_sort_by_color_8c3af454
