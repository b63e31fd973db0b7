#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_mix_5b1f30cb {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "LantorixManagement_mix_5b1f30cb";

// The picture-puzzle mix: its levels, pieces, places and end scene on the studio kit's level
// runner and piece hand, and the puzzle kit's safe-area fitter.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_mix_5b1f30cb
