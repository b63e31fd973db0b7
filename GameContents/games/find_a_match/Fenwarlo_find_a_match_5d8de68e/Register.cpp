/*
 * Builds the module's settings by overriding a shared base profile, then registers the module's
 * types with them under its prefix.
 */
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_5d8de68e/ModuleProfile.h"

#include "GameContents/kits/find_a_match/FindAMatchModule.h"
#include "GameContents/kits/find_a_match/FindAMatchRegistration.h"
#include "GameContents/kits/find_a_match/FindMatch5Logic.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_find_a_match_5d8de68e {

Toolkit::ToolkitProfile ModuleProfile()
{
    Toolkit::ToolkitProfile profile = FindAMatch::LaterRevisionProfile("Fenwarlo_find_a_match_5d8de68e");
    profile.tap.handlerLogLine = true;
    profile.tap.clickLines = Toolkit::TapSettings::ClickLines::AtRelease;
    // Fields not named here take the defaults of FindMatch5Settings, whatever the base profile
    // holds for them.
    profile.families.Set(
        FindAMatch::FindMatch5Settings{.hintsWaitThroughOpening = true, .openingEntry = 4, .loadOpensWithEntry4 = true});
    // This replaces the whole list, so a name set by the base profile stays only if repeated here.
    profile.notCarried = {"FindMatch6Handler", "FindMatch7Logic", "FindMatch7TapAction", "FindMatch7Handler"};
    return profile;
}

void Register(engine::Registry& registry)
{
    FindAMatch::RegisterModule(registry, ModuleProfile(), kTypePrefix);
}

} // namespace GameContents::Fenwarlo_find_a_match_5d8de68e
