/*
 * Binds the find-a-match component types to a module's context and builds the profile of the
 * family's later revision. The two are independent: the profile is made first and reaches the
 * registration inside the context, where its `notCarried` names decide which types are left out.
 */
#include "GameContents/kits/find_a_match/FindAMatchRegistration.h"

#include "GameContents/kits/find_a_match/FindMatch3Logic.h"
#include "GameContents/kits/find_a_match/FindMatch5Logic.h"
#include "GameContents/kits/find_a_match/FindMatch7Logic.h"
#include "GameContents/kits/find_a_match/FindMatchCharacterSteps.h"
#include "GameContents/kits/find_a_match/FindMatchElementActivator.h"
#include "GameContents/kits/find_a_match/FindMatchGamePair.h"
#include "GameContents/kits/find_a_match/FindMatchHandler.h"
#include "GameContents/kits/find_a_match/FindMatchLogic.h"
#include "GameContents/kits/find_a_match/FindMatchTapHandlers.h"
#include "GameContents/kits/find_a_match/SingleTapLogicTasksPlayer.h"

#include "GameContents/kits/toolkit/core/KitRegistration.h"

namespace GameContents::FindAMatch {

// The FindMatch8, FindMatch10 and FindMatch12 classes are not in this list; RegisterCarried adds
// them for the modules that ask for them.
void RegisterFamily(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                    const std::string& typePrefix)
{
    // A module that does not carry a game of the family leaves its names free.
    VELMORA_REGISTER_CARRIED(registry, context, typePrefix, FindMatchLogic, FindMatchGamePair, FindMatchHandler,
                             FindMatchElementActivator, FindMatch3Logic, FindMatch3TapAction, FindMatch5Logic,
                             FindMatch5TapAction, FindMatch5Handler, FindMatch7Logic, FindMatch7TapAction,
                             FindMatch7Handler, FindMatch2_21_Logic, FindMatch2_21_TapAction, FindMatch2_21_Handler,
                             FindMatch2_34_Logic, FindMatch2_34_TapAction, FindMatch2_34_Handler,
                             FindTheMatch2GameLogic, FindTheMatch2TapAction, FindTheMatch2Handler, FindMatch6Handler,
                             SingleTapLogicTasksPlayer);
}

Toolkit::ToolkitProfile LaterRevisionProfile(const std::string& name)
{
    // Begins with the defaults and sets no family settings, so each game of the family runs with
    // its own default struct unless the caller adds one.
    Toolkit::ToolkitProfile profile;
    profile.name = name;
    profile.tap.itemButtonInput = false;
    profile.tap.pauseHintsOnTap = false;
    profile.tap.wrongTapFreesLock = true;
    profile.helpers.stopInAnyState = true;
    // These two flags are switched as a pair: the notice at release goes off and the early one
    // goes on, which puts it ahead of the release animation.
    profile.drag.silentLateEndAtRelease = false;
    profile.drag.silentLateEndFirst = true;
    return profile;
}

} // namespace GameContents::FindAMatch
