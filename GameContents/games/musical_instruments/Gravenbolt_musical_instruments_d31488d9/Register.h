#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::Gravenbolt_musical_instruments_d31488d9 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "Gravenbolt_musical_instruments_d31488d9";

// The piano with drifting notes: its controllers and the kits' pieces in its forms.
void Register(engine::Registry& registry);

} // namespace GameContents::Gravenbolt_musical_instruments_d31488d9
