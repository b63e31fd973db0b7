/*
 * Binds the game's component classes to its type prefix, after the shared kit has been registered
 * through the same module.
 */
#include "GameContents/games/tap/LantorixManagementCompany_tap_d7d0f74b/Register.h"

#include "GameContents/games/tap/LantorixManagementCompany_tap_d7d0f74b/Scenario.h"
#include "GameContents/kits/lantorix_kit/KitRegistration.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace GameContents::LantorixManagementCompany_tap_d7d0f74b {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    LantorixKit::RegisterKit(module);
    // FactoryStages and BakedProduct are not listed, only the classes built on them;
    // ImageExtension and the picture structs are no components.
    VELMORA_REGISTER_COMPONENTS(module, GameScenario, SecondGame, HorizontalMovement, StanokController,
        ButtonController, AnimationScenario, AudioManager, BackgroundMovement, Conveyor, Cake, CakeSpawner, Cupcake,
        CupcakeSpawner);
}

} // namespace GameContents::LantorixManagementCompany_tap_d7d0f74b
