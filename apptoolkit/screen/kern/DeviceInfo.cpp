/*
 * Judges the screen's shape from its current pixel size, taking ratios long side over short so
 * that rotation does not affect them.
 */
#include "apptoolkit/screen/kern/DeviceInfo.h"

#include "engine/input/Screen.h"

#include <algorithm>

namespace KernUtils {

bool DeviceInfo::IsIpad()
{
    const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    const float ratio = w > h ? w / h : h / w;
    return double(ratio) <= 1.61;
}

bool DeviceInfo::IsDeviceLandscape() { return engine::Screen::Width() > engine::Screen::Height(); }

bool DeviceInfo::IsDeviceRatioBiggerThan2()
{
    const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    // Exactly 2:1, such as 2160x1080, does not count as bigger.
    return std::max(w, h) / std::min(w, h) > 2.0f;
}

} // namespace KernUtils
