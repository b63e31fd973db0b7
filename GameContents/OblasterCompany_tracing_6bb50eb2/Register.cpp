/*
 * Makes this game's types known to a registry: the shared tap kit, the tracing family and the
 * game's own controller all go into one module under kTypePrefix.
 */
#include "GameContents/OblasterCompany_tracing_6bb50eb2/Register.h"

#include "GameContents/OblasterCompany_tracing_6bb50eb2/GameController.h"

#include "GameContents/tap_kit/KitRegistration.h"
#include "GameContents/tracing/Registration.h"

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
