/*
 * Decides whether the screen counts as portrait, from a fixed side or, under auto-rotation, from
 * the sides allowed.
 */
#include "shell/services/ScreenOrientationExtensions.h"

#include "shell/services/IScreenOrientation.h"

#include "engine/platform/ScreenSettings.h"

namespace Velmora {

bool ScreenOrientationExtensions::IsPortrait(const IScreenOrientation& orientation)
{
    using engine::ScreenOrientation;
    auto o = orientation.Orientation();
    if (o != ScreenOrientation::AutoRotation)
        return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
    // One allowed landscape side is enough for false, even if the device is now upright.
    return !engine::ScreenSettings::AutorotateToLandscapeLeft() && !engine::ScreenSettings::AutorotateToLandscapeRight();
}

} // namespace Velmora
