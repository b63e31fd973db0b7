/*
 * Makes the game's controller and settings asset known to the engine by name, both under
 * kTypePrefix.
 */
#include "GameContents/games/sequencing/dunnawaycompany_sequencing_f9727a5a/Register.h"

#include "GameContents/games/sequencing/dunnawaycompany_sequencing_f9727a5a/GameController.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::dunnawaycompany_sequencing_f9727a5a {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<GameController>("GameController");
    // Data assets are registered outside the module object, so the prefix and dot are added by
    // hand.
    engine::AssetTypes::RegisterDataAsset<GameSettings>(kTypePrefix + ".GameSettings");
}

} // namespace GameContents::dunnawaycompany_sequencing_f9727a5a
