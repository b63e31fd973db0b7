#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_tap_baa046fe {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "LantorixManagement_tap_baa046fe";

// The one-scene tap games: the rain, the falling sort, the star catch and the fishing, with the studio
// kit's countdown hands.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_tap_baa046fe
