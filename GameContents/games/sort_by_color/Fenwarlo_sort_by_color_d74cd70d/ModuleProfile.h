#pragma once
#include "GameContents/kits/sort_by_color/SortByColorFamily.h"
#include "GameContents/kits/toolkit/core/ToolkitProfile.h"

#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Fenwarlo_sort_by_color_d74cd70d {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Fenwarlo_sort_by_color_d74cd70d.";

// This module's copy of the kit: the ball-and-colour base with a wider snap (0.12 of the screen
// height), no start-position lines, a silent return that tells the drag layer once the piece is
// back, hint pairs only under 25 units apart, and tap items handed over with three callbacks.
Toolkit::ToolkitProfile ModuleProfile();
// Holes 550 apart; the colour pairs rise under their voice, tinted white, and fade image by image.
SortByColor::SortByColorSettings SortByColorProfile();

// Registers the kit and the games this module carries, bound to this module's own context.
void Register(engine::Registry& registry);

} // namespace GameContents::Fenwarlo_sort_by_color_d74cd70d
