#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::halvorensun_tap_1b56a197 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "halvorensun_tap_1b56a197";

// The gift game: gifts unwrapped with three taps each to show a toy.
void Register(engine::Registry& registry);

} // namespace GameContents::halvorensun_tap_1b56a197
