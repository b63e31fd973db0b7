#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::TaskelCompany_puzzles_b25aabac {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "TaskelCompany_puzzles_b25aabac";

// The kit and the two scenes' controller and objects, each under the ocean's and the farm's name.
void Register(engine::Registry& registry);

} // namespace GameContents::TaskelCompany_puzzles_b25aabac
