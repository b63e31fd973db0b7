/*
 * Makes the road game's types known to the engine under this module's prefix: the kit's pieces,
 * two data assets and two components.
 */
#include "GameContents/games/tracing/OblasterCompany_tracing_12f26bfb/Register.h"

#include "GameContents/games/tracing/OblasterCompany_tracing_12f26bfb/GameController.h"

#include "GameContents/kits/tap_kit/KitRegistration.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::OblasterCompany_tracing_12f26bfb {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    TapKit::RegisterKit(module);
    // Data assets are registered under their full prefixed name, whereas the components go through
    // the module made from the same prefix.
    engine::AssetTypes::RegisterDataAsset<CommonData>(kTypePrefix + ".CommonData");
    engine::AssetTypes::RegisterDataAsset<MiniGameConfig>(kTypePrefix + ".MiniGameConfig");
    VELMORA_REGISTER_COMPONENTS(module, Item, GameController);
}

} // namespace GameContents::OblasterCompany_tracing_12f26bfb
