#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_mix_6162e4bd {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "LantorixManagement_mix_6162e4bd";

// The fire-rescue story: its forest, lake and puzzle stages on the studio kit's runner and hand.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_mix_6162e4bd
