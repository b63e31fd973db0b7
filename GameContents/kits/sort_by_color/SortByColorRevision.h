#pragma once
#include "GameContents/kits/toolkit/core/ToolkitProfile.h"

#include <string>

namespace GameContents::SortByColor {

// The two revisions of the kit that the sort-by-colour modules carry.
enum class KitRevision {
    // Every voice waits for its end (`wait` only blocks the screen) and the queue hears
    // ActionBlock; only a silent return tells the drag layer, after the return.
    First,
    // Clearing the voice queue lets the voice end, entries without a clip take their turn and
    // the repeat voice has no silent setting; a disabled dragger ignores input and is never set
    // up by a press; the drag layer clears on ClearZOrder and recovers a piece it never lifted;
    // hint pairs must lie less than 25 apart.
    Second,
    // The ball and colour modules' base: Second's voice queue (clearing lets the voice end,
    // entries without a clip take their turn, no silent setting) over the kit's drag, pairs,
    // hints and tap test; each module then sets its own rows.
    BallAndColour,
};

// The kit as a sort-by-colour module carries it. Both revisions share: taps come from the
// scene, a wrong tap frees the lock at once and the hints do not pause for a tap, a right tap
// is handed over with two callbacks; skeleton tracks are applied at once, fades go to scene
// renderers, sounds stop in any state and hiders keep their attachments.
Toolkit::ToolkitProfile SortByColorKitRevision(std::string moduleName, KitRevision revision);

} // namespace GameContents::SortByColor
