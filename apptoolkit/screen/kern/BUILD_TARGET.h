#pragma once

namespace KernUtils {

enum class STORE { STORE_APPLE = 0, STORE_GOOGLE_PLAY = 1, STORE_AMAZON = 2 };

// The build's store constants.
struct BUILD_TARGET {
    static constexpr STORE TARGET_STORE = STORE::STORE_GOOGLE_PLAY;
    static constexpr bool IS_AMAZON = false;
};

} // namespace KernUtils
