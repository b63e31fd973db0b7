#pragma once
#include <string>

namespace engine {
class Registry;
}

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

// The prefix of this module's type names in its scene documents.
inline const std::string kTypePrefix = "MirrowenCompany_quest_0c7e8747";

// The dragon quests: their game, dragon, megaphone, cloud and hint controllers, the quest kit's
// scroller on the three dragon layers, and the tasks of each game.
void Register(engine::Registry& registry);

} // namespace GameContents::MirrowenCompany_quest_0c7e8747
