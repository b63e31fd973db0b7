#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::PoradinCompany_puzzles_0c2ee040 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "PoradinCompany_puzzles_0c2ee040";

// The puzzle kit in its mix form and the mix game's controller, strip input and button pulse.
void Register(engine::Registry& registry);

} // namespace GameContents::PoradinCompany_puzzles_0c2ee040
