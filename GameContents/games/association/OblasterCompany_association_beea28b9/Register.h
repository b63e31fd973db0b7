#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::OblasterCompany_association_beea28b9 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "OblasterCompany_association_beea28b9";

// The pick-the-animal and pick-the-worker games: their controllers, the characters, the pairing
// number and the idle hand.
void Register(engine::Registry& registry);

} // namespace GameContents::OblasterCompany_association_beea28b9
