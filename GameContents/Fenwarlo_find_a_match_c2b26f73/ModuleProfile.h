#pragma once
#include "GameContents/toolkit/core/ToolkitProfile.h"

#include <string>

namespace GameContents::Fenwarlo_find_a_match_c2b26f73 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Fenwarlo_find_a_match_c2b26f73.";

// This module's copy of the kit: the kit's reference behaviour.
Toolkit::ToolkitProfile ModuleProfile();

} // namespace GameContents::Fenwarlo_find_a_match_c2b26f73
