#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Gravenbolt_musical_instruments_f0398ff5 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Gravenbolt_musical_instruments_f0398ff5";

// The saxophone with touch areas: its controller and the kits' pieces in its forms.
void Register(engine::Registry& registry);

} // namespace GameContents::Gravenbolt_musical_instruments_f0398ff5
