#include "GameContents/games/sort_by_color/Fenwarlo_sort_by_color_d74cd70d/ModuleProfile.h"

#include "GameContents/kits/sort_by_color/SortByColorRegistration.h"
#include "GameContents/kits/sort_by_color/SortByColorRevision.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_sort_by_color_d74cd70d {

Toolkit::ToolkitProfile ModuleProfile()
{
    auto profile =
        SortByColor::SortByColorKitRevision("Fenwarlo_sort_by_color_d74cd70d", SortByColor::KitRevision::BallAndColour);
    // Pieces snap within 0.12 of the screen height (0.24 at the release) and write no start
    // positions; a silent return tells the drag layer once the piece is back, before its
    // release animation.
    profile.drag.tolerance = 0.12f;
    profile.drag.logStartPosition = false;
    profile.drag.silentLateEndAtRelease = false;
    profile.drag.silentLateEndFirst = true;
    // Hint pairs only when their ends lie under 25 units apart in the plane.
    profile.hints.pairDistanceGate = 25;
    // Tap items hand a right tap on with three callbacks, the kit's own form.
    profile.tap.handOver = Toolkit::TapSettings::HandOver::ThreeCallbacks;
    // The colour pairs and the sort-by-colour pairs; no fish, shooter or centred taps.
    profile.notCarried = {"FishFeedGameLogic",         "PipeFishFeed",
                          "FishBehaviour",             "ZumaGameController",
                          "GunBehaviour",              "GunPointerInput",
                          "BallBehaviour",             "TargetBehaviour",
                          "ProgressListener",          "SortByColorType3ElementActivator",
                          "SingleCenteredTapGame",     "SingleCenteredTapAction",
                          "MultipleTapHandler",        "SortByColorOnceAction",
                          "SortByColorNoHideOnceAction", "SortByColorNothingOnceAction",
                          "SortByColorType7OnceAction", "RigboneOnceAction"};
    return profile;
}

SortByColor::SortByColorSettings SortByColorProfile()
{
    return {.holeSpacing = 550,
            .activatorTakesPictures = false,
            .color6Form = SortByColor::SortByColorSettings::Color6Form::RisesUnderVoice};
}

void Register(engine::Registry& registry)
{
    auto context = Toolkit::RegisterKit(registry, ModuleProfile(), kTypePrefix);
    SortByColor::RegisterFamily(registry, context, kTypePrefix, SortByColorProfile());
}

} // namespace GameContents::Fenwarlo_sort_by_color_d74cd70d
