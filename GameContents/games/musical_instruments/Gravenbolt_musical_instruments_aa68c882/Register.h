#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Gravenbolt_musical_instruments_aa68c882 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Gravenbolt_musical_instruments_aa68c882";

// The bells: the game, its bells and the idle hand.
void Register(engine::Registry& registry);

} // namespace GameContents::Gravenbolt_musical_instruments_aa68c882
