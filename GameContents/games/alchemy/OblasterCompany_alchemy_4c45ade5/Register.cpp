/*
 * Adds the kit's types and this game's controller to one module opened under kTypePrefix, so that
 * scene documents can name them with that prefix.
 */
#include "GameContents/games/alchemy/OblasterCompany_alchemy_4c45ade5/Register.h"

#include "GameContents/games/alchemy/OblasterCompany_alchemy_4c45ade5/GameController.h"

#include "GameContents/kits/tap_kit/KitRegistration.h"

#include "engine/core/Registry.h"

namespace GameContents::OblasterCompany_alchemy_4c45ade5 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    TapKit::RegisterKit(module);
    module.RegisterComponent<GameController>("GameController");
}

} // namespace GameContents::OblasterCompany_alchemy_4c45ade5
