#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Gravenbolt_musical_instruments_be5051d8 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Gravenbolt_musical_instruments_be5051d8";

// The drums: the drum system, its pads, the waves and the idle hand.
void Register(engine::Registry& registry);

} // namespace GameContents::Gravenbolt_musical_instruments_be5051d8
