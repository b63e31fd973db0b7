#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_tap_25e97719 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "LantorixManagement_tap_25e97719";

// The letters game: the scenario, the letters and their hand.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_tap_25e97719
