#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_tap_b6103842 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "LantorixManagement_tap_b6103842";

// The leaves game: the scenario, its two stages, the leaves' spawner, the leaves and their hand.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_tap_b6103842
