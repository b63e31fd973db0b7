/*
 * Makes this module's components creatable by name: the three in the macro call go in under their
 * own type names, while the other five are given explicit strings. Some of those strings differ
 * from the class name, as with "Game8.SideBarController", so renaming a class leaves its
 * registered string as it is.
 */
#include "GameContents/games/archeology/TelmarCompany_archeology_0bd998c2/Register.h"

#include "GameContents/games/archeology/TelmarCompany_archeology_0bd998c2/Archeology.h"
#include "GameContents/kits/game_controller_base/MoveAnimationControllerBase.h"

#include "engine/core/Registry.h"

namespace GameContents::TelmarCompany_archeology_0bd998c2 {

void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, GameController, CrackController, GameStage2Controller);
    module.RegisterComponent<SideBarController>("Game8.SideBarController");
    module.RegisterComponent<GameControllerKit::NumberDragCondition>("Game6.NumberDragCondition");
    module.RegisterComponent<GameControllerKit::DragAndDropSystem>("DragAndDropSystem");
    module.RegisterComponent<GameControllerKit::MoveAnimationControllerBase>("MoveAnimationControllerBase");
    module.RegisterComponent<HintController>("HintController");
}

} // namespace GameContents::TelmarCompany_archeology_0bd998c2
