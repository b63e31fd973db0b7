#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_tap_e89b2014 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "LantorixManagement_tap_e89b2014";

// The coins and balloons game: the game, the balloon, the coins, the grid, the tablet and the hand.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_tap_e89b2014
