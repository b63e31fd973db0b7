#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Gravenbolt_musical_instruments_cc1f535a {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Gravenbolt_musical_instruments_cc1f535a";

// The strummed strings: the game, its strings, chord buttons and idle hand.
void Register(engine::Registry& registry);

} // namespace GameContents::Gravenbolt_musical_instruments_cc1f535a
