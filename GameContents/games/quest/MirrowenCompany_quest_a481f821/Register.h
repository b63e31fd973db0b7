#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::MirrowenCompany_quest_a481f821 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "MirrowenCompany_quest_a481f821";

// The pony quest with garage, hole and bee stations: the pony kit on this module's channels and
// the three stations with their drop targets.
void Register(engine::Registry& registry);

} // namespace GameContents::MirrowenCompany_quest_a481f821
