#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_tap_c4d9651f {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "LantorixManagement_tap_c4d9651f";

// The sun and clouds game: the scenario, the clouds, the sun, the flower, the burst and the hand.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_tap_c4d9651f
