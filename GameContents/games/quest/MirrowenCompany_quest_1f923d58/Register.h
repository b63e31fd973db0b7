#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::MirrowenCompany_quest_1f923d58 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "MirrowenCompany_quest_1f923d58";

// The pony quest with tap obstacles and a brick: the pony kit on this module's channels and the
// three stations with their drop targets.
void Register(engine::Registry& registry);

} // namespace GameContents::MirrowenCompany_quest_1f923d58
