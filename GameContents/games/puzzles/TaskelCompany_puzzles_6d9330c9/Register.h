#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::TaskelCompany_puzzles_6d9330c9 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "TaskelCompany_puzzles_6d9330c9";

// The kit in the picture form and the picture puzzle's controller, pieces and slots.
void Register(engine::Registry& registry);

} // namespace GameContents::TaskelCompany_puzzles_6d9330c9
