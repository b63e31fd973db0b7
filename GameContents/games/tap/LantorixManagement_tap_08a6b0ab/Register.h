#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_tap_08a6b0ab {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "LantorixManagement_tap_08a6b0ab";

// The food game: the controller, the dishes, their ingredients, the rotator and the hand.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_tap_08a6b0ab
