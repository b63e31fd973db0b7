#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_dancing_5193d6dd {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "LantorixManagement_dancing_5193d6dd";

// The dancing toy's spawner and pop elements.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_dancing_5193d6dd
