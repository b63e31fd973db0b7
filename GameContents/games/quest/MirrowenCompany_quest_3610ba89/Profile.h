#pragma once
#include "GameContents/kits/quests/PonyQuestProfile.h"

namespace GameContents::MirrowenCompany_quest_3610ba89 {

// The hints' task flags, in the kit's numbering for a module's own flags.
constexpr int kTask1_1 = 111, kTask1_2 = 112, kTask2_1 = 121, kTask2_2 = 122, kTask2_3 = 123, kTask3_1 = 131,
              kTask3_2 = 132, kTask3_3 = 133, kTask4_1 = 141, kTask4_2 = 142, kTask4_3 = 143, kTask4_4 = 144;

// The quest kit in its four-station form on this module's channels and eight task voices.
Quests::PonyQuestProfilePtr Profile();

} // namespace GameContents::MirrowenCompany_quest_3610ba89
