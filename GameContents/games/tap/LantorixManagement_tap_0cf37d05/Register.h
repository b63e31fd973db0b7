#pragma once
#include "engine/core/Event.h"

#include <string>

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_tap_0cf37d05 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "LantorixManagement_tap_0cf37d05";

// This game's tap blocker: raised with true to allow taps and false to block them.
engine::Event<bool>& BlockerRaycast();

// The pipes game: the studio kit's pipe chain as a game of its own, and its hand.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_tap_0cf37d05
