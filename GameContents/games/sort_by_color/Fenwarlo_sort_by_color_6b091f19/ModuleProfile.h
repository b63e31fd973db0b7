#pragma once
#include "GameContents/kits/sort_by_color/SortByColorFamily.h"
#include "GameContents/kits/toolkit/core/ToolkitProfile.h"

#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Fenwarlo_sort_by_color_6b091f19 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Fenwarlo_sort_by_color_6b091f19.";

// The ball module's copy of the kit: the ball-and-colour base; a silent miss tells the drag layer
// at the release; no line when a piece reaches its target; single hint targets and removals write a
// line each.
Toolkit::ToolkitProfile ModuleProfile();
// The gun reloads once and then after shots; the shooter points the hint at the loaded ball's
// target.
SortByColor::SortByColorSettings SortByColorProfile();

// Registers the kit and the games this module carries, bound to this module's own context.
void Register(engine::Registry& registry);

} // namespace GameContents::Fenwarlo_sort_by_color_6b091f19
