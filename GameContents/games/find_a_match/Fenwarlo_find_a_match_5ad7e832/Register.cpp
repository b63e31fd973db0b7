/*
 * Turns a shared base profile into this module's own and registers the module from it. Each
 * registration asks ModuleProfile for a fresh value, so changing one profile object does not reach
 * another.
 */
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_5ad7e832/ModuleProfile.h"

#include "GameContents/kits/find_a_match/FindAMatchModule.h"
#include "GameContents/kits/find_a_match/FindAMatchRegistration.h"
#include "GameContents/kits/find_a_match/FindMatch3Logic.h"
#include "GameContents/kits/find_a_match/FindMatchTapHandlers.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_find_a_match_5ad7e832 {

Toolkit::ToolkitProfile ModuleProfile()
{
    Toolkit::ToolkitProfile profile = FindAMatch::LaterRevisionProfile("Fenwarlo_find_a_match_5ad7e832");
    profile.tap.handlerLogLine = true;
    // Fields not named here keep the defaults of the settings type.
    profile.families.Set(FindAMatch::FindMatch3Settings{.cloud = FindAMatch::FindMatch3Settings::Cloud::StayingUnderBlocker,
                                                        .emptyTriggers = FindAMatch::FindMatch3Settings::EmptyTriggers::AtTap});
    profile.families.Set(FindAMatch::FindMatch6Settings{.logLine = false});
    // Class names without the module's prefix. Registration leaves these types out, so looking one
    // up under this module finds nothing.
    profile.notCarried = {"FindMatch7Logic", "FindMatch7TapAction", "FindMatch7Handler"};
    return profile;
}

void Register(engine::Registry& registry)
{
    FindAMatch::RegisterModule(registry, ModuleProfile(), kTypePrefix);
}

} // namespace GameContents::Fenwarlo_find_a_match_5ad7e832
