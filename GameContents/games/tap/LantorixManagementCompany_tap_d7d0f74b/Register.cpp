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
    module.RegisterComponent<GameScenario>("GameScenario");
    module.RegisterComponent<SecondGame>("SecondGame");
    module.RegisterComponent<HorizontalMovement>("HorizontalMovement");
    module.RegisterComponent<StanokController>("StanokController");
    module.RegisterComponent<ButtonController>("ButtonController");
    module.RegisterComponent<AnimationScenario>("AnimationScenario");
    module.RegisterComponent<AudioManager>("AudioManager");
    module.RegisterComponent<BackgroundMovement>("BackgroundMovement");
    module.RegisterComponent<Conveyor>("Conveyor");
    module.RegisterComponent<Cake>("Cake");
    module.RegisterComponent<CakeSpawner>("CakeSpawner");
    module.RegisterComponent<Cupcake>("Cupcake");
    module.RegisterComponent<CupcakeSpawner>("CupcakeSpawner");
}

} // namespace GameContents::LantorixManagementCompany_tap_d7d0f74b
