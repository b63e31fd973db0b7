#pragma once
// Colours the render tests compare pixels against, shared so that the test files of one
// unity batch do not each define them.
#include "engine/core/Color.h"

namespace engine::test_colors {
inline constexpr Color32 kBlack(0, 0, 0, 255);
inline constexpr Color32 kRed(255, 0, 0, 255);
inline constexpr Color32 kGreen(0, 255, 0, 255);
inline constexpr Color32 kBlue(0, 0, 255, 255);
inline constexpr Color32 kWhite(255, 255, 255, 255);
inline constexpr Color32 kYellow(255, 255, 0, 255);
} // namespace engine::test_colors
