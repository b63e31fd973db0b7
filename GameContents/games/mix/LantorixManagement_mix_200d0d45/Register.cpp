/*
 * Registers the kit's types and this module's scenario through one module handle, so that both sit
 * under the same type prefix.
 */
#include "GameContents/games/mix/LantorixManagement_mix_200d0d45/Register.h"

#include "GameContents/games/mix/LantorixManagement_mix_200d0d45/MainScenario.h"
#include "GameContents/kits/lantorix_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::LantorixManagement_mix_200d0d45 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    LantorixKit::RegisterKit(module);
    module.RegisterComponent<MainScenario>("MainScenario");
}

} // namespace GameContents::LantorixManagement_mix_200d0d45
