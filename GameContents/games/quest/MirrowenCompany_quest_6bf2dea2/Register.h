#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::MirrowenCompany_quest_6bf2dea2 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "MirrowenCompany_quest_6bf2dea2";

// The gap-bridging pony quest: the pony kit in the bridges' form on this module's channels,
// the bridge pieces, the platforms and their holes.
void Register(engine::Registry& registry);

} // namespace GameContents::MirrowenCompany_quest_6bf2dea2
