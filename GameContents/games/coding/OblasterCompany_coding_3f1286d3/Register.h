#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::OblasterCompany_coding_3f1286d3 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "OblasterCompany_coding_3f1286d3";

// The road and pipe coding games: their controllers, the two drags, the animation units, the
// idle hand and the level pieces.
void Register(engine::Registry& registry);

} // namespace GameContents::OblasterCompany_coding_3f1286d3
