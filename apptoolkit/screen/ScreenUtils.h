#pragma once
#include "apptoolkit/screen/ScreenMetrics.h"

namespace PelloMiUtils::VxToolkitUtilities::ScreenUtils {

enum class ScreenType { Tablet = 0, Phone = 1, LongPhone = 2 };

// The full set of screen helpers, with the device-type checks.
class ScreenUtils : public PelloMi::ScreenHelpers<ScreenType> {
public:
    static constexpr int s_referenceScreenWidth = 1440;
    static constexpr int s_referenceScreenHeight = 1080;

    static float GetAspectRatio() { return LongOverShort(); }
    // Infinite with a reported density of 0.
    static float DeviceDiagonalSizeInInches();
    // Tablet for a diagonal above 6.5 inches with an aspect ratio below 1.71; never LongPhone.
    static ScreenType GetDeviceType();
    static bool IsThisPhone() { return GetDeviceType() == ScreenType::Phone; }
};

} // namespace PelloMiUtils::VxToolkitUtilities::ScreenUtils
