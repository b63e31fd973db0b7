#pragma once
#include "GameContents/kits/sort_by_color/SortByColorFamily.h"
#include "GameContents/kits/toolkit/core/ToolkitProfile.h"

#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Fenwarlo_sort_by_color_41f58649 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Fenwarlo_sort_by_color_41f58649.";

// This module's copy of the kit: the first revision, where a tap test leaves
// the hint alone, a tap step silences the voice before its task, a centred item rests 50 units
// up and speaks its reaction through the queue.
Toolkit::ToolkitProfile ModuleProfile();
// Holes 550 apart; pieces draggable once popped in.
SortByColor::SortByColorSettings SortByColorProfile();

// Registers the kit, the sort-by-colour games and the maze, bound to this module's own context.
void Register(engine::Registry& registry);

} // namespace GameContents::Fenwarlo_sort_by_color_41f58649
