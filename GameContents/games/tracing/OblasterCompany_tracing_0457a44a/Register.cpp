/*
 * Registers the shared kit, the config asset type and the controller component, under this game's
 * prefix.
 */
#include "GameContents/games/tracing/OblasterCompany_tracing_0457a44a/Register.h"

#include "GameContents/games/tracing/OblasterCompany_tracing_0457a44a/GameController.h"

#include "GameContents/kits/tap_kit/KitRegistration.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::OblasterCompany_tracing_0457a44a {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    TapKit::RegisterKit(module);
    // Asset types don't go through `module`, so the prefix is joined to the name by hand here.
    engine::AssetTypes::RegisterDataAsset<MiniGameConfig>(kTypePrefix + ".MiniGameConfig");
    module.RegisterComponent<GameController>("GameController");
}

} // namespace GameContents::OblasterCompany_tracing_0457a44a
