/*
 * Registers the tap kit and then this game's controller, both through one module made for the
 * game's type-name prefix, which is how scene documents refer to them.
 */
#include "GameContents/games/tap/OblasterCompany_tap_TapType4/Register.h"

#include "GameContents/games/tap/OblasterCompany_tap_TapType4/GameController.h"

#include "GameContents/kits/tap_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::OblasterCompany_tap_TapType4 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    TapKit::RegisterKit(module);
    module.RegisterComponent<GameController>("GameController");
}

} // namespace GameContents::OblasterCompany_tap_TapType4
