#pragma once
#include "GameContents/kits/toolkit/core/ToolkitProfile.h"

#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Fenwarlo_find_a_match_c2b26f73 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Fenwarlo_find_a_match_c2b26f73.";

// This module's copy of the kit: the kit's reference behaviour.
Toolkit::ToolkitProfile ModuleProfile();

// Registers the kit and the find-a-match games, bound to this module's own context.
void Register(engine::Registry& registry);

} // namespace GameContents::Fenwarlo_find_a_match_c2b26f73
