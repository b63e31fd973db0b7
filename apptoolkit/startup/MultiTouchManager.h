/*
 * Declares a static switch for the engine's multi-touch setting, callable without an instance.
 */
#pragma once

namespace KernUtils {

class MultiTouchManager {
public:
    static void EnableMultiTouches(bool enabled);
};

} // namespace KernUtils
