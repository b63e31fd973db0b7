/*
 * Tells tablets from phones by physical size and shape, dividing pixels by the reported density to
 * get inches.
 */
#include "apptoolkit/screen/ScreenUtils.h"

#include "engine/input/Screen.h"

#include <cmath>

namespace PelloMiUtils::VxToolkitUtilities::ScreenUtils {

float ScreenUtils::DeviceDiagonalSizeInInches()
{
    const float dpi = engine::Screen::Dpi();
    const float w = ScreenWidthInPixels() / dpi, h = ScreenHeightInPixels() / dpi;
    return std::sqrt(w * w + h * h);
}

ScreenType ScreenUtils::GetDeviceType()
{
    // Both limits must hold: a 10 inch screen at 16:9 (about 1.78) still counts as a phone.
    if (DeviceDiagonalSizeInInches() > 6.5f && GetAspectRatio() < 1.71f) return ScreenType::Tablet;
    return ScreenType::Phone;
}

} // namespace PelloMiUtils::VxToolkitUtilities::ScreenUtils
