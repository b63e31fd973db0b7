#include "GameContents/games/sort_by_color/Fenwarlo_sort_by_color_6b091f19/ModuleProfile.h"

#include "GameContents/kits/sort_by_color/SortByColorRegistration.h"
#include "GameContents/kits/sort_by_color/SortByColorRevision.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_sort_by_color_6b091f19 {

Toolkit::ToolkitProfile ModuleProfile()
{
    auto profile =
        SortByColor::SortByColorKitRevision("Fenwarlo_sort_by_color_6b091f19", SortByColor::KitRevision::BallAndColour);
    // A silent miss tells the drag layer at the release, before the piece goes back; a piece
    // that reaches its target writes no line.
    profile.drag.silentLateEndAtRelease = true;
    profile.drag.logReachedTarget = false;
    // Each single hint target's registration and each removal writes its line.
    profile.hints.logTargetCalls = true;
    // The shooter and the centred taps.
    profile.notCarried = {"SortByColorController", "SortByColorGamePair", "SortByColorType7GamePair",
                          "Color6Controller",      "Color6GamePair",      "Color6Handler",
                          "FishFeedGameLogic",     "PipeFishFeed",        "FishBehaviour"};
    return profile;
}

SortByColor::SortByColorSettings SortByColorProfile()
{
    return {.holeSpacing = 550, .activatorTakesPictures = false, .gunReloadsOnce = true, .shooterFeedsHint = true};
}

void Register(engine::Registry& registry)
{
    auto context = Toolkit::RegisterKit(registry, ModuleProfile(), kTypePrefix);
    SortByColor::RegisterFamily(registry, context, kTypePrefix, SortByColorProfile());
}

} // namespace GameContents::Fenwarlo_sort_by_color_6b091f19
