#pragma once
#include "GameContents/kits/sort_by_color/SortByColorFamily.h"
#include "GameContents/kits/toolkit/core/ToolkitProfile.h"

#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Fenwarlo_sort_by_color_8c3af454 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Fenwarlo_sort_by_color_8c3af454.";

// This module's copy of the kit: the first revision.
Toolkit::ToolkitProfile ModuleProfile();
// Holes 450 apart; pieces draggable once popped in.
SortByColor::SortByColorSettings SortByColorProfile();

// Registers the kit, the sort-by-colour games and the maze, bound to this module's own context.
void Register(engine::Registry& registry);

} // namespace GameContents::Fenwarlo_sort_by_color_8c3af454
