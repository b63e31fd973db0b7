#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_mix_200d0d45 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "LantorixManagement_mix_200d0d45";

// The pipes puzzle: its three-round story on the studio kit's pipe chain and hand.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_mix_200d0d45
