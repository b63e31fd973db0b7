#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::MirrowenCompany_quest_3610ba89 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "MirrowenCompany_quest_3610ba89";

// The four-station pony quest: the pony kit in its four-station form on this module's channels,
// and the stations' pieces and holes.
void Register(engine::Registry& registry);

} // namespace GameContents::MirrowenCompany_quest_3610ba89
