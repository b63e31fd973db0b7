/*
 * Sets up the second-revision module: the kit is registered first, and the context it returns is
 * then shared by the sort-by-colour games and the mazes.
 */
#include "GameContents/games/sort_by_color/Fenwarlo_sort_by_color_3c4c635e/ModuleProfile.h"

#include "GameContents/kits/mazes/MazesRegistration.h"
#include "GameContents/kits/sort_by_color/SortByColorRegistration.h"
#include "GameContents/kits/sort_by_color/SortByColorRevision.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_sort_by_color_3c4c635e {

Toolkit::ToolkitProfile ModuleProfile()
{
    // The name has no trailing dot, unlike `kTypePrefix`.
    return SortByColor::SortByColorKitRevision("Fenwarlo_sort_by_color_3c4c635e", SortByColor::KitRevision::Second);
}

SortByColor::SortByColorSettings SortByColorProfile()
{
    // With 550 between neighbours, four holes stand at -825, -275, 275 and 825.
    return {.holeSpacing = 550, .armingDelayMs = 2000, .type7ClearsZOrder = true, .activatorTakesPictures = false};
}

void Register(engine::Registry& registry)
{
    // Both family registrations below need this context, so the kit goes first.
    auto context = Toolkit::RegisterKit(registry, ModuleProfile(), kTypePrefix);
    SortByColor::RegisterFamily(registry, context, kTypePrefix, SortByColorProfile());
    Mazes::RegisterFamily(registry, context, kTypePrefix);
}

} // namespace GameContents::Fenwarlo_sort_by_color_3c4c635e
