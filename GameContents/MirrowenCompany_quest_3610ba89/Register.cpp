/*
 * Registers the shared kit with this module's profile, then the first station's two items and two
 * holes, which are the module's own components, under the module's type prefix.
 */
#include "GameContents/MirrowenCompany_quest_3610ba89/Register.h"

#include "GameContents/MirrowenCompany_quest_3610ba89/Profile.h"
#include "GameContents/MirrowenCompany_quest_3610ba89/Stations.h"

#include "GameContents/quests/PonyKit.h"

#include "engine/core/Registry.h"

namespace GameContents::MirrowenCompany_quest_3610ba89 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    // Profile() returns the same object on each call, so the kit shares one set of settings.
    Quests::RegisterPonyKit(module, Profile());
    module.RegisterComponent<Item_1_Quest_1>("Item_1_Quest_1");
    module.RegisterComponent<Item_2_Quest_1>("Item_2_Quest_1");
    module.RegisterComponent<HoleQuest_11>("HoleQuest_11");
    module.RegisterComponent<HoleQuest_12>("HoleQuest_12");
}

} // namespace GameContents::MirrowenCompany_quest_3610ba89
