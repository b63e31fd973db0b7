/*
 * Registers the pony kit with this quest's profile, then the station components under the module's
 * type prefix.
 */
#include "GameContents/games/quest/MirrowenCompany_quest_3610ba89/Register.h"

#include "GameContents/games/quest/MirrowenCompany_quest_3610ba89/Profile.h"
#include "GameContents/games/quest/MirrowenCompany_quest_3610ba89/Stations.h"

#include "GameContents/kits/quests/PonyKit.h"

#include "engine/core/Registry.h"

namespace GameContents::MirrowenCompany_quest_3610ba89 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    Quests::RegisterPonyKit(module, Profile());
    // A new station class has to be added to this list by hand; bases such as Hole, DragPiece and
    // BlockBase are not on it.
    VELMORA_REGISTER_COMPONENTS(module, Item_1_Quest_1, Item_2_Quest_1, HoleQuest_11, HoleQuest_12, SecondQuest,
        Bridge_1_Quest_2, Bridge_2_Quest_2, Hole_1_Quest_2, Hole_2_Quest_2, BridgeQuest_3, Bridge_1_Quest_3,
        HoleQuest_3, Hole_1_Quest_3, Car_Quest_3, Block, Block_1, Block_2, Bridge_Quest_4, Hole_Quest_4);
}

} // namespace GameContents::MirrowenCompany_quest_3610ba89
