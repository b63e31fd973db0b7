#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagementCompany_tap_d7d0f74b {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "LantorixManagementCompany_tap_d7d0f74b";

// The cake factory and the cupcake game: their scenarios, machines, buttons, actors, cakes and
// the studio's idle hand.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagementCompany_tap_d7d0f74b
