/*
 * Registers the pony kit, set up with this module's profile, and the station components, all
 * through one registry view bound to the module's type prefix.
 */
#include "GameContents/games/quest/MirrawenCompany_quest_8c068137/Register.h"

#include "GameContents/games/quest/MirrawenCompany_quest_8c068137/Profile.h"
#include "GameContents/games/quest/MirrawenCompany_quest_8c068137/Stations.h"

#include "GameContents/kits/quests/PonyKit.h"

#include "engine/core/Registry.h"

namespace GameContents::MirrawenCompany_quest_8c068137 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    Quests::RegisterPonyKit(module, Profile());
    // CloudController is not listed: it is abstract, so just its pink and orange forms can be
    // made.
    VELMORA_REGISTER_COMPONENTS(module, LockController, PinkCloudController, OrangeCloudController, HoleController,
        HoleTwoController);
}

} // namespace GameContents::MirrawenCompany_quest_8c068137
