#pragma once
#include "GameContents/quests/PonyQuestProfile.h"

namespace GameContents::MirrowenCompany_quest_3610ba89 {

// The quest kit in its four-station form on this module's channels and eight task voices.
Quests::PonyQuestProfilePtr Profile();

} // namespace GameContents::MirrowenCompany_quest_3610ba89
