#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::TelmarCompany_association_c0cb30b3 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "TelmarCompany_association_c0cb30b3";

// The card association game: its controller, cards, characters, voice and the counting kit's
// drag hand tapping in place.
void Register(engine::Registry& registry);

} // namespace GameContents::TelmarCompany_association_c0cb30b3
