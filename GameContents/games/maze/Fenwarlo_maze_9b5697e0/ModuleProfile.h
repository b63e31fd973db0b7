#pragma once
#include "GameContents/kits/mazes/MazesFamily.h"

#include "GameContents/kits/toolkit/core/ToolkitProfile.h"

#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Fenwarlo_maze_9b5697e0 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Fenwarlo_maze_9b5697e0.";

// The drag maze's reduced copy of the kit.
Toolkit::ToolkitProfile ToolkitProfile();
Mazes::MazeSettings MazeProfile();

void Register(engine::Registry& registry);

} // namespace GameContents::Fenwarlo_maze_9b5697e0
