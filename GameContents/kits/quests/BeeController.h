#pragma once
// The obstacle bee's former name, kept only for the packed samples' test, which still names it;
// new code names ObstacleBeeController.
#include "GameContents/kits/quests/ObstacleBeeController.h"

namespace GameContents::Quests {

using BeeController = ObstacleBeeController;

} // namespace GameContents::Quests
