/*
 * Enters the module's component types in the registry under its prefix: first the shared kit with
 * this module's profile, then the three stations and their holes. Scene documents find types by
 * these strings, so a renamed class must keep its string.
 */
#include "GameContents/games/quest/MirrowenCompany_quest_a481f821/Register.h"

#include "GameContents/games/quest/MirrowenCompany_quest_a481f821/Profile.h"
#include "GameContents/games/quest/MirrowenCompany_quest_a481f821/Stations.h"

#include "GameContents/kits/quests/PonyKit.h"

#include "engine/core/Registry.h"

namespace GameContents::MirrowenCompany_quest_a481f821 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    Quests::RegisterPonyKit(module, Profile());
    module.RegisterComponent<FirstQuest>("FirstQuest");
    module.RegisterComponent<SecondQuest>("SecondQuest");
    module.RegisterComponent<ThirdQuest>("ThirdQuest");
    module.RegisterComponent<HoleController>("HoleController");
    module.RegisterComponent<HoleTrckControll>("HoleTrckControll");
    module.RegisterComponent<HoleTwoController>("HoleTwoController");
}

} // namespace GameContents::MirrowenCompany_quest_a481f821
