#pragma once
#include "GameContents/kits/quests/PonyQuestProfile.h"

namespace GameContents::MirrawenCompany_quest_8c068137 {

// The kit on this module's channels: the first drag hint asked for as the first voice begins,
// the bee that flies in, and the finger shown at the stations' marks.
Quests::PonyQuestProfilePtr Profile();

} // namespace GameContents::MirrawenCompany_quest_8c068137
