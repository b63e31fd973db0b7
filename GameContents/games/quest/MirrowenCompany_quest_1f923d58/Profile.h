#pragma once
#include "GameContents/kits/quests/PonyQuestProfile.h"

namespace GameContents::MirrowenCompany_quest_1f923d58 {

// The kit on this module's channels, with its four task voices and four hints.
Quests::PonyQuestProfilePtr Profile();

} // namespace GameContents::MirrowenCompany_quest_1f923d58
