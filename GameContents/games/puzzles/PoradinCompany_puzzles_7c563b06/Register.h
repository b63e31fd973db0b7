#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::PoradinCompany_puzzles_7c563b06 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "PoradinCompany_puzzles_7c563b06";

// The puzzle kit in its catch form and the catch game's controller, item and circling motion.
void Register(engine::Registry& registry);

} // namespace GameContents::PoradinCompany_puzzles_7c563b06
