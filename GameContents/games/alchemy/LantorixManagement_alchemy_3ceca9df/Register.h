#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::LantorixManagement_alchemy_3ceca9df {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "LantorixManagement_alchemy_3ceca9df";

// The catching scenes: the bee and flowers scene on the studio kit, the clouds and the marker.
void Register(engine::Registry& registry);

} // namespace GameContents::LantorixManagement_alchemy_3ceca9df
