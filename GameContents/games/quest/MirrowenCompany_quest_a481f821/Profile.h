#pragma once
#include "GameContents/kits/quests/PonyQuestProfile.h"

namespace GameContents::MirrowenCompany_quest_a481f821 {

// The kit on this module's channels: the first drag hint asked for as the first voice begins,
// the bee guarded against a second press, the finger hidden whenever the hints wake.
Quests::PonyQuestProfilePtr Profile();

} // namespace GameContents::MirrowenCompany_quest_a481f821
