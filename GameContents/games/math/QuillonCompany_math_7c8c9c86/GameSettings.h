#pragma once
#include "GameContents/kits/math_kit/core/Settings.h"
#include "GameContents/kits/math_kit/lesson/EquationTimings.h"

namespace GameContents::QuillonCompany_math_7c8c9c86 {

// The lesson's times and eases.
class GameSettings : public MathKit::EquationTimings {};

using Settings = MathKit::SettingsWithGame<GameSettings>;

} // namespace GameContents::QuillonCompany_math_7c8c9c86
