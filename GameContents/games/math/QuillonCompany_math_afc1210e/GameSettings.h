#pragma once
#include "GameContents/kits/math_kit/core/Settings.h"
#include "GameContents/kits/math_kit/lesson/EquationTimings.h"

namespace GameContents::QuillonCompany_math_afc1210e {

// The lesson's times and eases; the drop time and ease move the solved row to the middle.
class GameSettings : public MathKit::EquationTimings {};

using Settings = MathKit::SettingsWithGame<GameSettings>;

} // namespace GameContents::QuillonCompany_math_afc1210e
