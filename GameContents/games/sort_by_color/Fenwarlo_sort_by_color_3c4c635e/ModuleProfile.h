#pragma once
#include "GameContents/kits/sort_by_color/SortByColorFamily.h"
#include "GameContents/kits/toolkit/core/ToolkitProfile.h"

#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Fenwarlo_sort_by_color_3c4c635e {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Fenwarlo_sort_by_color_3c4c635e.";

// This module's copy of the kit: the second revision.
Toolkit::ToolkitProfile ModuleProfile();
// Holes 550 apart; pieces draggable 2 s after their pop-in; the shapes pair clears the drag
// layer at its end.
SortByColor::SortByColorSettings SortByColorProfile();

// Registers the kit, the sort-by-colour games and the maze, bound to this module's own context.
void Register(engine::Registry& registry);

} // namespace GameContents::Fenwarlo_sort_by_color_3c4c635e
