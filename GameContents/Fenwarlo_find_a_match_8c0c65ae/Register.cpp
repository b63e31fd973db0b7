/*
 * Assembles the module from shared kits: the toolkit is registered first, and the context it
 * returns is handed to the find-a-match, colour-sorting and maze families. All of them use the
 * same type prefix and share that one context.
 */
#include "GameContents/Fenwarlo_find_a_match_8c0c65ae/ModuleProfile.h"

#include "GameContents/find_a_match/FindAMatchRegistration.h"
#include "GameContents/mazes/MazesRegistration.h"
#include "GameContents/sort_by_color/SortByColorRegistration.h"
#include "GameContents/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_find_a_match_8c0c65ae {

Toolkit::ToolkitProfile ModuleProfile()
{
    Toolkit::ToolkitProfile profile;
    // Only the name is set; the other profile fields keep their defaults.
    profile.name = "Fenwarlo_find_a_match_8c0c65ae";
    return profile;
}

Mazes::MazeSettings MazeProfile()
{
    Mazes::MazeSettings settings;
    // In milliseconds, so half a second.
    settings.repetitionLockMs = 500;
    return settings;
}

void Register(engine::Registry& registry)
{
    auto context = Toolkit::RegisterKit(registry, ModuleProfile(), kTypePrefix);
    FindAMatch::RegisterFamily(registry, context, kTypePrefix);
    SortByColor::RegisterFamily(registry, context, kTypePrefix);
    Mazes::RegisterFamily(registry, context, kTypePrefix, MazeProfile());
}

} // namespace GameContents::Fenwarlo_find_a_match_8c0c65ae
