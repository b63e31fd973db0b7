#pragma once
#include "GameContents/kits/sort_by_color/SortByColorFamily.h"
#include "GameContents/kits/toolkit/core/ToolkitProfile.h"

#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Fenwarlo_sort_by_color_b58f4801 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Fenwarlo_sort_by_color_b58f4801.";

// This module's copy of the kit: the first revision, with a quick repeat button whose replay drives
// the shell's overlay, tap steps that silence the voice before their task, and centred items whose
// reaction clip goes through the queue.
Toolkit::ToolkitProfile ModuleProfile();
// Holes 550 apart.
SortByColor::SortByColorSettings SortByColorProfile();

// Registers the kit and the games this module carries, bound to this module's own context.
void Register(engine::Registry& registry);

} // namespace GameContents::Fenwarlo_sort_by_color_b58f4801
