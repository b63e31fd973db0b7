/*
 * Registers the tap kit's shared types and this game's two components in a module opened for the
 * game's type prefix, so every name added here goes through that one module.
 */
#include "GameContents/games/tap/OblasterCompany_tap_TapType1/Register.h"

#include "GameContents/games/tap/OblasterCompany_tap_TapType1/GameController.h"
#include "GameContents/games/tap/OblasterCompany_tap_TapType1/SceneSetter.h"

#include "GameContents/kits/tap_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::OblasterCompany_tap_TapType1 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    TapKit::RegisterKit(module);
    module.RegisterComponent<GameController>("GameController");
    module.RegisterComponent<SceneSetter>("SceneSetter");
}

} // namespace GameContents::OblasterCompany_tap_TapType1
