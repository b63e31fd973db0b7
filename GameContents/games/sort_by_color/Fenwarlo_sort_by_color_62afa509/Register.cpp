#include "GameContents/games/sort_by_color/Fenwarlo_sort_by_color_62afa509/ModuleProfile.h"

#include "GameContents/kits/sort_by_color/SortByColorRegistration.h"
#include "GameContents/kits/sort_by_color/SortByColorRevision.h"
#include "GameContents/kits/toolkit/app_audio/AppAudioBackend.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_sort_by_color_62afa509 {

Toolkit::ToolkitProfile ModuleProfile()
{
    auto profile =
        SortByColor::SortByColorKitRevision("Fenwarlo_sort_by_color_62afa509", SortByColor::KitRevision::BallAndColour);
    // Every sound goes through the app's player: the app's sound switch and volume apply, and
    // with the sound off a clip still runs (silently) for its whole length.
    profile.sound = std::make_shared<Toolkit::AppAudioBackend>();
    // A silent miss tells the drag layer at the release; no line when a piece reaches its
    // target; the touch point takes the camera the dragger's Init stored.
    profile.drag.silentLateEndAtRelease = true;
    profile.drag.logReachedTarget = false;
    profile.drag.cameraFromInitOnly = true;
    // A tap step restarts the hint's wait at its opening and again 8 s later; a tap test
    // leaves it alone.
    profile.tap.stepOpeningHintResetMs = 8000;
    profile.tap.checkTapResetsHints = false;
    // Each owner's blinks run on the owner itself.
    profile.helpers.blinksOnOwner = true;
    // The pair games, the fish feed and the centred taps.
    profile.notCarried = {"Color6Controller", "Color6GamePair",  "Color6Handler", "ZumaGameController",
                          "GunBehaviour",     "GunPointerInput", "BallBehaviour", "TargetBehaviour",
                          "ProgressListener"};
    return profile;
}

SortByColor::SortByColorSettings SortByColorProfile()
{
    return {.holeSpacing = 550,
            .activatorTakesPictures = false,
            .fishListenWhileEnabled = true,
            .fishTurnPausesHints = true};
}

void Register(engine::Registry& registry)
{
    auto context = Toolkit::RegisterKit(registry, ModuleProfile(), kTypePrefix);
    SortByColor::RegisterFamily(registry, context, kTypePrefix, SortByColorProfile());
}

} // namespace GameContents::Fenwarlo_sort_by_color_62afa509
