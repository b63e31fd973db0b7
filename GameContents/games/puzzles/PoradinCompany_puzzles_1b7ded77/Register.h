#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::PoradinCompany_puzzles_1b7ded77 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "PoradinCompany_puzzles_1b7ded77";

// The puzzle kit in its rotate form and the rotate puzzle's controller and piece.
void Register(engine::Registry& registry);

} // namespace GameContents::PoradinCompany_puzzles_1b7ded77
