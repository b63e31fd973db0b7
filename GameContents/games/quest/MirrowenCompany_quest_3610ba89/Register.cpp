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
    module.RegisterComponent<Item_1_Quest_1>("Item_1_Quest_1");
    module.RegisterComponent<Item_2_Quest_1>("Item_2_Quest_1");
    module.RegisterComponent<HoleQuest_11>("HoleQuest_11");
    module.RegisterComponent<HoleQuest_12>("HoleQuest_12");
    module.RegisterComponent<SecondQuest>("SecondQuest");
    module.RegisterComponent<Bridge_1_Quest_2>("Bridge_1_Quest_2");
    module.RegisterComponent<Bridge_2_Quest_2>("Bridge_2_Quest_2");
    module.RegisterComponent<Hole_1_Quest_2>("Hole_1_Quest_2");
    module.RegisterComponent<Hole_2_Quest_2>("Hole_2_Quest_2");
    module.RegisterComponent<BridgeQuest_3>("BridgeQuest_3");
    module.RegisterComponent<Bridge_1_Quest_3>("Bridge_1_Quest_3");
    module.RegisterComponent<HoleQuest_3>("HoleQuest_3");
    module.RegisterComponent<Hole_1_Quest_3>("Hole_1_Quest_3");
    module.RegisterComponent<Car_Quest_3>("Car_Quest_3");
    module.RegisterComponent<Block>("Block");
    module.RegisterComponent<Block_1>("Block_1");
    module.RegisterComponent<Block_2>("Block_2");
    module.RegisterComponent<Bridge_Quest_4>("Bridge_Quest_4");
    module.RegisterComponent<Hole_Quest_4>("Hole_Quest_4");
}

} // namespace GameContents::MirrowenCompany_quest_3610ba89
