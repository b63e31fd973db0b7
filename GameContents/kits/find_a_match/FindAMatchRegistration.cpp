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

void RegisterFamily(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                    const std::string& typePrefix)
{
    // A module that does not carry a game of the family leaves its names free.
    const auto& notCarried = context->Profile().notCarried;
    auto add = [&]<class T>(const char* name) {
        if (!notCarried.contains(name)) Toolkit::RegisterBound<T>(registry, context, typePrefix + name);
    };
    add.operator()<FindMatchLogic>("FindMatchLogic");
    add.operator()<FindMatchGamePair>("FindMatchGamePair");
    add.operator()<FindMatchHandler>("FindMatchHandler");
    add.operator()<FindMatchElementActivator>("FindMatchElementActivator");
    add.operator()<FindMatch3Logic>("FindMatch3Logic");
    add.operator()<FindMatch3TapAction>("FindMatch3TapAction");
    add.operator()<FindMatch5Logic>("FindMatch5Logic");
    add.operator()<FindMatch5TapAction>("FindMatch5TapAction");
    add.operator()<FindMatch5Handler>("FindMatch5Handler");
    add.operator()<FindMatch7Logic>("FindMatch7Logic");
    add.operator()<FindMatch7TapAction>("FindMatch7TapAction");
    add.operator()<FindMatch7Handler>("FindMatch7Handler");
    add.operator()<FindMatch2_21_Logic>("FindMatch2_21_Logic");
    add.operator()<FindMatch2_21_TapAction>("FindMatch2_21_TapAction");
    add.operator()<FindMatch2_21_Handler>("FindMatch2_21_Handler");
    add.operator()<FindMatch2_34_Logic>("FindMatch2_34_Logic");
    add.operator()<FindMatch2_34_TapAction>("FindMatch2_34_TapAction");
    add.operator()<FindMatch2_34_Handler>("FindMatch2_34_Handler");
    add.operator()<FindTheMatch2GameLogic>("FindTheMatch2GameLogic");
    add.operator()<FindTheMatch2TapAction>("FindTheMatch2TapAction");
    add.operator()<FindTheMatch2Handler>("FindTheMatch2Handler");
    add.operator()<FindMatch6Handler>("FindMatch6Handler");
    add.operator()<SingleTapLogicTasksPlayer>("SingleTapLogicTasksPlayer");
}

Toolkit::ToolkitProfile LaterRevisionProfile(const std::string& name)
{
    Toolkit::ToolkitProfile profile;
    profile.name = name;
    profile.tap.itemButtonInput = false;
    profile.tap.pauseHintsOnTap = false;
    profile.tap.wrongTapFreesLock = true;
    profile.helpers.stopInAnyState = true;
    profile.drag.silentLateEndAtRelease = false;
    profile.drag.silentLateEndFirst = true;
    return profile;
}

} // namespace GameContents::FindAMatch
