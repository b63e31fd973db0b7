#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagment_tap_ee367c62 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "LantorixManagment_tap_ee367c62";

// The bird tree game: the play, the buttons and the jump, the bird, the score, the popup, the
// hint hands, the branches with their tree parts, and the scenery.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagment_tap_ee367c62
