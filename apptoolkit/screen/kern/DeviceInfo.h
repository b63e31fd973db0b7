#pragma once

namespace KernUtils {

// Shape checks of the current screen.
class DeviceInfo {
public:
    // Long side over short side at most 1.61 (4:3 and 16:10, not 16:9).
    static bool IsIpad();
    static bool IsDeviceLandscape();
    static bool IsDeviceRatioBiggerThan2();
};

} // namespace KernUtils
