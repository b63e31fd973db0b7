/*
 * Makes the quest's components known to the engine, the kit's ones set up with this module's
 * profile and the station parts beside them, all under the module's type prefix.
 */
#include "GameContents/games/quest/MirrowenCompany_quest_6bf2dea2/Register.h"

#include "GameContents/games/quest/MirrowenCompany_quest_6bf2dea2/Profile.h"
#include "GameContents/games/quest/MirrowenCompany_quest_6bf2dea2/Stations.h"

#include "GameContents/kits/quests/PonyKit.h"

#include "engine/core/Registry.h"

namespace GameContents::MirrowenCompany_quest_6bf2dea2 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    Quests::RegisterPonyKit(module, Profile());
    // BridgeQuest2, BridgeQuest3 and HoleBase are not listed, since their pure virtual methods
    // mean they can't be created.
    VELMORA_REGISTER_COMPONENTS(module, FirstQuest, SecondQuest, Bridge_1_Quest_2, Bridge_2_Quest_2, Bridge_1_Quest_3,
        Bridge_2_Quest_3, HoleQuest_1, Hole_1_Quest_2, Hole_2_Quest_2, Hole_1_Quest_3, Hole_2_Quest_3);
}

} // namespace GameContents::MirrowenCompany_quest_6bf2dea2
