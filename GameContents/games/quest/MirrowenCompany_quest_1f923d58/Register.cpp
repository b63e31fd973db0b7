/*
 * Registers the pony kit, set up with this module's profile, and the quest's own components under
 * one type prefix.
 */
#include "GameContents/games/quest/MirrowenCompany_quest_1f923d58/Register.h"

#include "GameContents/games/quest/MirrowenCompany_quest_1f923d58/Profile.h"
#include "GameContents/games/quest/MirrowenCompany_quest_1f923d58/Stations.h"

#include "GameContents/kits/quests/PonyKit.h"

#include "engine/core/Registry.h"

namespace GameContents::MirrowenCompany_quest_1f923d58 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    Quests::RegisterPonyKit(module, Profile());
    // PressStation is not listed: its constructor is protected, so it exists only as a base of the
    // three stations.
    VELMORA_REGISTER_COMPONENTS(module, FirstQuest, SecondQuest, ThirdQuest, BrickController, HoleController,
        HoleTrckControll, HoleTwoController);
}

} // namespace GameContents::MirrowenCompany_quest_1f923d58
