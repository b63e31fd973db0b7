/*
 * Binds this game's component classes and its settings asset to the type names used in scene
 * documents, all under one module prefix.
 */
#include "GameContents/games/sort_by_color/dunnawaycompany_sort_by_color_dea0b111/Register.h"

#include "GameContents/games/sort_by_color/dunnawaycompany_sort_by_color_dea0b111/GameController.h"
#include "GameContents/kits/tap_kit/SafeAreaHelpers.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::dunnawaycompany_sort_by_color_dea0b111 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, GameController, DraggableCar, Road, Tile);
    // The studio's panel widener is the tap kit's.
    module.RegisterComponent<TapKit::SafeAreaForPanel>("SafeAreaForPanel");
    // Data assets register with the engine's asset types, not through the module handle, so the
    // prefix is joined to the name by hand.
    engine::AssetTypes::RegisterDataAsset<GameSettings>(kTypePrefix + ".GameSettings");
}

} // namespace GameContents::dunnawaycompany_sort_by_color_dea0b111
