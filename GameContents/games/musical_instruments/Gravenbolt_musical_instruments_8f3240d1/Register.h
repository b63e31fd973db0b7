#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Gravenbolt_musical_instruments_8f3240d1 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Gravenbolt_musical_instruments_8f3240d1";

// The guitar: the game, its tune buttons and the idle hand.
void Register(engine::Registry& registry);

} // namespace GameContents::Gravenbolt_musical_instruments_8f3240d1
