/*
 * Makes the word game's types known to the engine under this module's prefix, so that they can be
 * found by name.
 */
#include "GameContents/games/tracing/OblasterCompany_tracing_40aa751c/Register.h"

#include "GameContents/games/tracing/OblasterCompany_tracing_40aa751c/GameController.h"

#include "GameContents/kits/tap_kit/KitRegistration.h"
#include "GameContents/kits/tracing/Registration.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::OblasterCompany_tracing_40aa751c {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    TapKit::RegisterKit(module);
    Tracing::RegisterFamily(module);
    // Data assets go through a static call rather than the module handle, so the prefix is joined
    // to the name by hand.
    engine::AssetTypes::RegisterDataAsset<CommonData>(kTypePrefix + ".CommonData");
    engine::AssetTypes::RegisterDataAsset<MiniGameConfig>(kTypePrefix + ".MiniGameConfig");
    module.RegisterComponent<GameController>("GameController");
}

} // namespace GameContents::OblasterCompany_tracing_40aa751c
