#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_70afd670/ModuleProfile.h"

#include "GameContents/kits/find_a_match/FindAMatchModule.h"
#include "GameContents/kits/find_a_match/FindMatch13ElementActivator.h"
#include "GameContents/kits/toolkit/anim/DynamicAnimationHelper.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_find_a_match_70afd670 {

Toolkit::ToolkitProfile ModuleProfile()
{
    Toolkit::ToolkitProfile profile = FindAMatch::OnDemandHelpersProfile("Fenwarlo_find_a_match_70afd670");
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
    profile.helpers.cloudSlidesAndFades = true;
    // With no first delay the runner's first step still comes after a wait, on the next frame.
    profile.helpers.zeroWaitTakesAFrame = true;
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
    using FindAMatch::FindMatch13ElementActivator;
    using Toolkit::DynamicAnimationHelper;
    using FindAMatch::CarriedGame;
    FindAMatch::RegisterFamilies(registry, context, typePrefix, SortByColorProfile());
    FindAMatch::RegisterCarried(registry, context, typePrefix,
                                {CarriedGame::Cloud, CarriedGame::PictureSet, CarriedGame::OrderedCloud,
                                 CarriedGame::CloudControllers});
    VELMORA_REGISTER_BOUND(registry, context, typePrefix, DynamicAnimationHelper, FindMatch13ElementActivator);
}

void Register(engine::Registry& registry)
{
    RegisterGames(registry, Toolkit::RegisterKit(registry, ModuleProfile(), kTypePrefix), kTypePrefix);
}

} // namespace GameContents::Fenwarlo_find_a_match_70afd670
