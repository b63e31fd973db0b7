/*
 * Registers the scene's component types through a view of the registry bound to the module prefix,
 * and the settings as a data asset. The settings bypass that view, so their full name is built by
 * hand, dot included.
 */
#include "GameContents/games/spot_the_difference/dunnawaycompany_spot_the_difference_9f7a40f2/Register.h"

#include "GameContents/games/spot_the_difference/dunnawaycompany_spot_the_difference_9f7a40f2/GameController.h"
#include "GameContents/games/spot_the_difference/dunnawaycompany_spot_the_difference_9f7a40f2/SceneMarkers.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::dunnawaycompany_spot_the_difference_9f7a40f2 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, GameController, PanelSlot, SceneSlot);
    engine::AssetTypes::RegisterDataAsset<GameSettings>(kTypePrefix + ".GameSettings");
}

} // namespace GameContents::dunnawaycompany_spot_the_difference_9f7a40f2
