#include "GameContents/games/tap/LantorixManagment_tap_ee367c62/Register.h"

#include "GameContents/games/tap/LantorixManagment_tap_ee367c62/BirdGame.h"

#include "engine/core/Registry.h"

namespace GameContents::LantorixManagment_tap_ee367c62 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    module.RegisterComponent<BirdGameEventHandler>("BirdGameEventHandler");
    module.RegisterComponent<ControlButtonsHandler>("ControlButtonsHandler");
    module.RegisterComponent<BirdStateHandler>("BirdStateHandler");
    module.RegisterComponent<BirdScoreCounter>("BirdScoreCounter");
    module.RegisterComponent<BirdGameOverPopup>("BirdGameOverPopup");
    module.RegisterComponent<BirdHelper>("BirdHelper");
    module.RegisterComponent<BranchState>("BranchState");
    module.RegisterComponent<TreePart>("TreePart");
    module.RegisterComponent<BranchSpawner>("BranchSpawner");
    module.RegisterComponent<TreeMovement>("TreeMovement");
    module.RegisterComponent<StartTreeMovement>("StartTreeMovement");
    module.RegisterComponent<BackgroundChanger>("BackgroundChanger");
    module.RegisterComponent<NextColorChanger>("NextColorChanger");
    module.RegisterComponent<CloudMovement>("CloudMovement");
}

} // namespace GameContents::LantorixManagment_tap_ee367c62
