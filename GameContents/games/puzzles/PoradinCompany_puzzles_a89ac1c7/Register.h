#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::PoradinCompany_puzzles_a89ac1c7 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "PoradinCompany_puzzles_a89ac1c7";

// The puzzle kit in its board form and the board puzzle's controller, piece, slot, panel and picture.
void Register(engine::Registry& registry);

} // namespace GameContents::PoradinCompany_puzzles_a89ac1c7
