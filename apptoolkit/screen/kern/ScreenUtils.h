#pragma once
#include "apptoolkit/screen/ScreenMetrics.h"

namespace KernUtils {

enum class ScreenType { Tablet = 0, Phone = 1, LongPhone = 2 };

// The screen helpers without the device-type checks.
class ScreenUtils : public PelloMi::ScreenHelpers<ScreenType> {};

} // namespace KernUtils
