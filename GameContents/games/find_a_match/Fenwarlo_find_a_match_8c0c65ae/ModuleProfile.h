#pragma once
#include "GameContents/kits/mazes/MazesFamily.h"
#include "GameContents/kits/toolkit/core/ToolkitProfile.h"

#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Fenwarlo_find_a_match_8c0c65ae {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Fenwarlo_find_a_match_8c0c65ae.";

// This module's copy of the kit.
Toolkit::ToolkitProfile ModuleProfile();
// This module's form of the maze game: presses of the repetition button are locked for 500 ms.
Mazes::MazeSettings MazeProfile();

// Registers the kit and the find-a-match games, bound to this module's own context.
void Register(engine::Registry& registry);

} // namespace GameContents::Fenwarlo_find_a_match_8c0c65ae
