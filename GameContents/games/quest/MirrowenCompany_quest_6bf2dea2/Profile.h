#pragma once
#include "GameContents/kits/quests/PonyQuestProfile.h"

namespace GameContents::MirrowenCompany_quest_6bf2dea2 {

// The kit in the bridges' form: six task voices that drive the hints, eight hints whose countdown
// a stop ends, the pony's stops inside the stations, a fog layer and the bee of two touches.
Quests::PonyQuestProfilePtr Profile();

} // namespace GameContents::MirrowenCompany_quest_6bf2dea2
