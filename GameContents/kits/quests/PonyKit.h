#pragma once
#include "GameContents/kits/quests/PonyQuestProfile.h"

#include "engine/core/Registry.h"

namespace GameContents::Quests {

// Registers the pony kit's components under the module's prefix, each made on the module's
// profile: its channels, voice table and hints.
void RegisterPonyKit(engine::Registry::Module& module, PonyQuestProfilePtr profile);

} // namespace GameContents::Quests
