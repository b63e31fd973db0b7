#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::MirrawenCompany_quest_8c068137 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "MirrawenCompany_quest_8c068137";

// The pony quest with a lock, two clouds and a bee: the pony kit on this module's channels and
// the lock, the clouds and their holes.
void Register(engine::Registry& registry);

} // namespace GameContents::MirrawenCompany_quest_8c068137
