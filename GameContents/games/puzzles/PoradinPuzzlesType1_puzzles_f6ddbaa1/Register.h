#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::PoradinPuzzlesType1_puzzles_f6ddbaa1 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "PoradinPuzzlesType1_puzzles_f6ddbaa1";

// The puzzle kit in its reference form and the drag puzzle's controller, piece and slot.
void Register(engine::Registry& registry);

} // namespace GameContents::PoradinPuzzlesType1_puzzles_f6ddbaa1
