#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::TelmarCompany_archeology_0bd998c2 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "TelmarCompany_archeology_0bd998c2";

// The archeology dig: the rocks cracked and brushed, the reassembly of the finds from the side
// bar, the idle hand, and the game-controller base kit's drag pieces.
void Register(engine::Registry& registry);

} // namespace GameContents::TelmarCompany_archeology_0bd998c2
