/*
 * Registers the find-a-match games under this module's prefix with a kit profile that changes
 * nothing but the name, so every other setting keeps the default that ToolkitProfile gives it.
 */
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_c2b26f73/ModuleProfile.h"

#include "GameContents/kits/find_a_match/FindAMatchModule.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_find_a_match_c2b26f73 {

Toolkit::ToolkitProfile ModuleProfile()
{
    Toolkit::ToolkitProfile profile;
    profile.name = "Fenwarlo_find_a_match_c2b26f73";
    return profile;
}

void Register(engine::Registry& registry)
{
    FindAMatch::RegisterModule(registry, ModuleProfile(), kTypePrefix);
}

} // namespace GameContents::Fenwarlo_find_a_match_c2b26f73
