/*
 * Makes the game's components known to the registry under the module's type prefix, so that scene
 * documents can name them.
 */
#include "GameContents/games/tap/LantorixManagment_tap_ee367c62/Register.h"

#include "GameContents/games/tap/LantorixManagment_tap_ee367c62/BirdGame.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagment_tap_ee367c62 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    // BirdHelper is the kit's type, brought in by an alias in BirdGame.h, and is registered here
    // under this module's prefix like the others.
    VELMORA_REGISTER_COMPONENTS(module, BirdGameEventHandler, ControlButtonsHandler, BirdStateHandler, BirdScoreCounter,
        BirdGameOverPopup, BirdHelper, BranchState, TreePart, BranchSpawner, TreeMovement, StartTreeMovement,
        BackgroundChanger, NextColorChanger, CloudMovement);
}

} // namespace GameContents::LantorixManagment_tap_ee367c62
