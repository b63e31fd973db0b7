#pragma once
#include "GameContents/kits/sort_by_color/SortByColorFamily.h"
#include "GameContents/kits/toolkit/core/ToolkitProfile.h"

#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Fenwarlo_sort_by_color_62afa509 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Fenwarlo_sort_by_color_62afa509.";

// This module's copy of the kit: the ball-and-colour base, its sounds through the app's own audio
// player; the touch point takes the camera of the dragger's Init; tap steps restart the hint at
// their opening and 8 s later, and a tap test leaves it alone; blinks run on their owner.
Toolkit::ToolkitProfile ModuleProfile();
// Holes 550 apart; fish hear the pipes while enabled, and no hint shows between one turn's leaving
// fish and the next turn's last.
SortByColor::SortByColorSettings SortByColorProfile();

// Registers the kit and the games this module carries, bound to this module's own context.
void Register(engine::Registry& registry);

} // namespace GameContents::Fenwarlo_sort_by_color_62afa509
