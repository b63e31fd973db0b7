#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::TaskelCompany_puzzles_8c237404 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "TaskelCompany_puzzles_8c237404";

// The kit in the doctor form and the doctor game's controller, bones, slots and tools.
void Register(engine::Registry& registry);

} // namespace GameContents::TaskelCompany_puzzles_8c237404
