/*
 * Sets up a module that starts from the shared LaterRevisionProfile, overrides the tap and trigger
 * settings in which it differs, and registers the family under its own prefix.
 */
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_dd6186b0/ModuleProfile.h"

#include "GameContents/kits/find_a_match/FindAMatchModule.h"
#include "GameContents/kits/find_a_match/FindAMatchRegistration.h"
#include "GameContents/kits/find_a_match/FindMatch3Logic.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_find_a_match_dd6186b0 {

Toolkit::ToolkitProfile ModuleProfile()
{
    // The shared profile has to come first: the assignments below replace its values, and whatever
    // they don't mention stays as it gave it.
    Toolkit::ToolkitProfile profile = FindAMatch::LaterRevisionProfile("Fenwarlo_find_a_match_dd6186b0");
    profile.tap.handlerLogLine = true;
    profile.tap.clickLines = Toolkit::TapSettings::ClickLines::AtClick;
    profile.tap.wrongClip = Toolkit::TapSettings::WrongClip::NoneWhileSounding;
    profile.families.Set(
        FindAMatch::FindMatch3Settings{.emptyTriggers = FindAMatch::FindMatch3Settings::EmptyTriggers::OnCompletion});
    // Types are listed without the prefix. Games 5 and 7 are named with logic, tap action and
    // handler, while game 6 loses its handler alone.
    profile.notCarried = {"FindMatch5Logic", "FindMatch5TapAction", "FindMatch5Handler", "FindMatch6Handler",
                          "FindMatch7Logic", "FindMatch7TapAction", "FindMatch7Handler"};
    return profile;
}

void Register(engine::Registry& registry)
{
    FindAMatch::RegisterModule(registry, ModuleProfile(), kTypePrefix);
}

} // namespace GameContents::Fenwarlo_find_a_match_dd6186b0
