#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::halvorensun_tap_5c4d03cc {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "halvorensun_tap_5c4d03cc";

// The endless cup shuffle on the cup shuffle kit's endless form and the studio hand.
void Register(engine::Registry& registry);

} // namespace GameContents::halvorensun_tap_5c4d03cc
