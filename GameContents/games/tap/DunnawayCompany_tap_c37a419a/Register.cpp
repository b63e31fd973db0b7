/*
 * Ties the colour game's settings assets, components and safe-area helpers to the type names by
 * which data refers to them, all under one shared prefix.
 */
#include "GameContents/games/tap/DunnawayCompany_tap_c37a419a/Register.h"

#include "GameContents/games/tap/DunnawayCompany_tap_c37a419a/GameController.h"

#include "GameContents/kits/tap_kit/SafeAreaHelpers.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::DunnawayCompany_tap_c37a419a {

void Register(engine::Registry& registry)
{
    // Data assets are registered outside the module, so prefix and dot are spelled out here; the
    // components below get theirs from `module`.
    engine::AssetTypes::RegisterDataAsset<CommonSettings>(kTypePrefix + ".CommonSettings");
    engine::AssetTypes::RegisterDataAsset<GameSettings>(kTypePrefix + ".GameSettings");
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, Clickable, BucketAnimator, GameController);
    module.RegisterComponent<TapKit::SafeAreaCanvasHelper>("SafeAreaCanvasHelper");
    module.RegisterComponent<TapKit::SafeAreaForPanel>("SafeAreaForPanel");
}

} // namespace GameContents::DunnawayCompany_tap_c37a419a
