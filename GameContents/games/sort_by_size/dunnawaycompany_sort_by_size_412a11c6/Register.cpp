/*
 * Makes the boxes game's components and its settings asset known to the engine under names that
 * begin with kTypePrefix.
 */
#include "GameContents/games/sort_by_size/dunnawaycompany_sort_by_size_412a11c6/Register.h"

#include "GameContents/games/sort_by_size/dunnawaycompany_sort_by_size_412a11c6/GameController.h"
#include "GameContents/kits/tap_kit/SafeAreaHelpers.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::dunnawaycompany_sort_by_size_412a11c6 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, GameController, Box, DraggableItem);
    // The studio's panel widener is the tap kit's.
    module.RegisterComponent<TapKit::SafeAreaForPanel>("SafeAreaForPanel");
    // This call does not go through the module, so the prefix and its dot are joined by hand here.
    engine::AssetTypes::RegisterDataAsset<GameSettings>(kTypePrefix + ".GameSettings");
}

} // namespace GameContents::dunnawaycompany_sort_by_size_412a11c6
