#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Gravenbolt_musical_instruments_e877a543 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Gravenbolt_musical_instruments_e877a543";

// The strings with a sound-bank switch: the game, the switch, the strings, the chord buttons
// and the idle hand.
void Register(engine::Registry& registry);

} // namespace GameContents::Gravenbolt_musical_instruments_e877a543
