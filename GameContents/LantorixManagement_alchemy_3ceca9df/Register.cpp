/*
 * Registers the shared Lantorix kit and this game's own components on one registry handle, so kit
 * types and game types are both found under this module's prefix.
 */
#include "GameContents/LantorixManagement_alchemy_3ceca9df/Register.h"

#include "GameContents/LantorixManagement_alchemy_3ceca9df/Chameleon.h"
#include "GameContents/LantorixManagement_alchemy_3ceca9df/Scenes.h"
#include "GameContents/lantorix_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::LantorixManagement_alchemy_3ceca9df {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    // The kit is given the module's handle, not the registry itself, which puts its types under
    // kTypePrefix too.
    LantorixKit::RegisterKit(module);
    module.RegisterComponent<CloudFlyController>("CloudFlyController");
    module.RegisterComponent<BeeGameScenario>("BeeGameScenario");
    module.RegisterComponent<GameScController>("GameScController");
    module.RegisterComponent<BugSpawner>("BugSpawner");
    module.RegisterComponent<BugObject>("BugObject");
    module.RegisterComponent<ChamObject>("ChamObject");
}

} // namespace GameContents::LantorixManagement_alchemy_3ceca9df
