#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Gravenbolt_musical_instruments_71576a16 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Gravenbolt_musical_instruments_71576a16";

// The saxophone with layered notes: its controller and the kits' pieces in its forms.
void Register(engine::Registry& registry);

} // namespace GameContents::Gravenbolt_musical_instruments_71576a16
