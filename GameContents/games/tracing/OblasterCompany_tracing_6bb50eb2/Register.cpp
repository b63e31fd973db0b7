/*
 * Adds the tap kit's pieces, the tracing family and this game's own GameController to the registry
 * through one module handle made for kTypePrefix, so the three groups share the same type-name
 * prefix.
 */
#include "GameContents/games/tracing/OblasterCompany_tracing_6bb50eb2/Register.h"

#include "GameContents/games/tracing/OblasterCompany_tracing_6bb50eb2/GameController.h"

#include "GameContents/kits/tap_kit/KitRegistration.h"
#include "GameContents/kits/tracing/Registration.h"

#include "engine/core/Registry.h"

namespace GameContents::OblasterCompany_tracing_6bb50eb2 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    TapKit::RegisterKit(module);
    Tracing::RegisterFamily(module);
    module.RegisterComponent<GameController>("GameController");
}

} // namespace GameContents::OblasterCompany_tracing_6bb50eb2
