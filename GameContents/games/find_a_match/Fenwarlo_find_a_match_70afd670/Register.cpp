#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_70afd670/ModuleProfile.h"

#include "GameContents/kits/find_a_match/FindAMatchRegistration.h"
#include "GameContents/kits/find_a_match/FindMatch10Logic.h"
#include "GameContents/kits/find_a_match/FindMatch12Logic.h"
#include "GameContents/kits/find_a_match/FindMatch13ElementActivator.h"
#include "GameContents/kits/find_a_match/FindMatch7Logic.h"
#include "GameContents/kits/find_a_match/FindMatch8Logic.h"
#include "GameContents/kits/mazes/MazesRegistration.h"
#include "GameContents/kits/sort_by_color/SortByColorRegistration.h"
#include "GameContents/kits/toolkit/anim/DynamicAnimationHelper.h"
#include "GameContents/kits/toolkit/cloud/EmptyCloudController.h"
#include "GameContents/kits/toolkit/cloud/ScaleCloudController.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_find_a_match_70afd670 {

Toolkit::ToolkitProfile ModuleProfile()
{
    Toolkit::ToolkitProfile profile;
    profile.name = "Fenwarlo_find_a_match_70afd670";
    // Pieces take the event system's pointer events but read the first touch on the screen; over
    // their target during a drag they wait for the release.
    profile.drag.input = Toolkit::DragSettings::Input::UiPointer;
    profile.drag.touchPointFromFirstTouch = true;
    profile.drag.snapWaitsForRelease = true;
    // The registered blocker covers the screen from a release until 0.3 s after its outcome.
    profile.drag.blockAfterRelease = true;
    profile.drag.blockerHideDelay = 0.3f;
    profile.drag.blockerFromInstance = true;
    // A silent return tells the drag layer once the piece is back, before its release animation.
    profile.drag.silentLateEndAtRelease = false;
    profile.drag.silentLateEndFirst = true;
    // A stage end may clear the drag layer.
    profile.pairs.clearZOrder = true;
    // Tap items take the taps the scene wires to them.
    profile.tap.itemButtonInput = false;
    // Entrances and reactions queued behind a playing animation sound when they begin.
    profile.helpers.queuedClipAtStart = true;
    profile.helpers.attachmentLogLine = false;
    profile.helpers.attachmentFindsSkeleton = true;
    profile.helpers.attachmentsShareSlotList = true;
    profile.helpers.cloudSlidesAndFades = true;
    profile.families.Set(FindAMatch::EpisodeSettings{.greetingOpensWithEntry5 = false, .characterLeavesAtEnd = false});
    profile.families.Set(FindAMatch::FindMatch8Settings{.wholeCloudScales = true});
    profile.families.Set(FindAMatch::FindMatch13Settings{.onlyTrueObjectsHint = true});
    return profile;
}

SortByColor::SortByColorSettings SortByColorProfile()
{
    SortByColor::SortByColorSettings settings;
    settings.stageEndShowsBlocker = true;
    settings.stageEndClearsZOrder = true;
    return settings;
}

void RegisterGames(engine::Registry& registry, const std::shared_ptr<Toolkit::ModuleContext>& context,
                   const std::string& typePrefix)
{
    FindAMatch::RegisterFamily(registry, context, typePrefix);
    SortByColor::RegisterFamily(registry, context, typePrefix, SortByColorProfile());
    Mazes::RegisterFamily(registry, context, typePrefix, {});
    auto add = [&]<class T>(const char* name) { Toolkit::RegisterBound<T>(registry, context, typePrefix + name); };
    add.operator()<Toolkit::DynamicAnimationHelper>("DynamicAnimationHelper");
    add.operator()<FindAMatch::FindMatch8Logic>("FindMatch8Logic");
    add.operator()<FindAMatch::FindMatch8TapAction>("FindMatch8TapAction");
    add.operator()<FindAMatch::FindMatch10Logic>("FindMatch10Logic");
    add.operator()<FindAMatch::FindMatch10TapAction>("FindMatch10TapAction");
    add.operator()<FindAMatch::FindMatch12Logic>("FindMatch12Logic");
    add.operator()<FindAMatch::FindMatch12TapAction>("FindMatch12TapAction");
    add.operator()<FindAMatch::FindMatch13ElementActivator>("FindMatch13ElementActivator");
    add.operator()<Toolkit::EmptyCloudController>("EmptyCloudController");
    add.operator()<Toolkit::ScaleCloudController>("ScaleCloudController");
}

void Register(engine::Registry& registry)
{
    RegisterGames(registry, Toolkit::RegisterKit(registry, ModuleProfile(), kTypePrefix), kTypePrefix);
}

} // namespace GameContents::Fenwarlo_find_a_match_70afd670
