#include "GameContents/games/sort_by_color/Fenwarlo_sort_by_color_b58f4801/ModuleProfile.h"

#include "GameContents/kits/sort_by_color/SortByColorRegistration.h"
#include "GameContents/kits/sort_by_color/SortByColorRevision.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::Fenwarlo_sort_by_color_b58f4801 {

Toolkit::ToolkitProfile ModuleProfile()
{
    auto profile = SortByColor::SortByColorKitRevision("Fenwarlo_sort_by_color_b58f4801", SortByColor::KitRevision::First);
    // The repeat button comes back 0.3 s after a voice; its replay shows the megaphone and
    // hides the button until it ends.
    profile.voice.repeatButtonDelay = 0.3f;
    profile.voice.replayDrivesOverlay = true;
    // A tap step silences the voice before its task; a centred item's reaction clip goes
    // through the queue; a tap test leaves the hint alone.
    profile.tap.stepClearsQueueFirst = true;
    profile.tap.reactionClipThroughQueue = true;
    profile.tap.checkTapResetsHints = false;
    // A silent return tells the drag layer once the piece is back, before its release animation.
    profile.drag.silentLateEndFirst = true;
    // The pair games, the fish feed and the centred taps; no colour pairs, no shooter and no
    // shapes-and-colours effect.
    profile.notCarried = {"Color6Controller",    "Color6GamePair", "Color6Handler",   "ZumaGameController",
                          "GunBehaviour",        "GunPointerInput", "BallBehaviour",  "TargetBehaviour",
                          "ProgressListener",    "SortByColorType7OnceAction"};
    return profile;
}

SortByColor::SortByColorSettings SortByColorProfile()
{
    // A piece keeps its own picture: its activator has no picture to take.
    return {.holeSpacing = 550, .activatorTakesPictures = false};
}

void Register(engine::Registry& registry)
{
    auto context = Toolkit::RegisterKit(registry, ModuleProfile(), kTypePrefix);
    SortByColor::RegisterFamily(registry, context, kTypePrefix, SortByColorProfile());
}

} // namespace GameContents::Fenwarlo_sort_by_color_b58f4801
