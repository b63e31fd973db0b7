#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_tap_27e092f6 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "LantorixManagement_tap_27e092f6";

// The fireworks toy and the backgrounds' marker.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_tap_27e092f6
