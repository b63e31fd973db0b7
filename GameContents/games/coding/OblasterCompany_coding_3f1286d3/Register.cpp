/*
 * Tells the engine which component types this module's scene documents can name. Register puts
 * TweenPath on the registry itself and the other types on a view made for this module's type
 * prefix. It also binds one method by name, so that a button in a scene can reach the road game.
 */
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/Register.h"

#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/AnimationUnitsControllerAsync.h"
#include "GameContents/kits/game_controller_base/DragAndDropSystem.h"
#include "GameContents/kits/game_controller_base/DragAndDropUIAsyncSystem.h"
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/RoadGameController.h"
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/SnapGrid.h"
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/TubeGame.h"
#include "GameContents/kits/puzzle_kit/SafeAreaCanvasHelper.h"

#include "engine/core/Registry.h"
#include "engine/tween/TweenPath.h"

#include <functional>

namespace GameContents::OblasterCompany_coding_3f1286d3 {

using GameControllerKit::DragAndDropSystem;
using GameControllerKit::DragAndDropUIAsyncSystem;
using GameControllerKit::MoveAnimationControllerBase;

void Register(engine::Registry& registry)
{
    // The cart's waypoint path, laid out in the scene; another module may have registered it.
    registry.RegisterComponent<engine::TweenPath>("TweenPath");
    // Shared kit types such as DragAndDropSystem go through this view as well, so this module has
    // its own entry for them.
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, RoadGameController, TubeGameController, HintController, SnapGrid,
        NumberDragCondition, DragAndDropSystem, MoveAnimationControllerBase, DragAndDropUIAsyncSystem,
        AnimationUnitsControllerAsync, AnimationUnit, MoveAnimationUnit, PulseWithFadeAnimationUnit,
        ScaleInAnimationUnit, RigboneAnimationUnit, RoadController, DirectionItemController, DirectionItemsController,
        CarRigboneAnimationController, PathBuilderRoad, TubeController, RemoveRock, PathBuilderTubes);
    // The shelf panel's safe-area fitter in its from-the-left form.
    module.RegisterComponent<PuzzleKit::SafeAreaCanvasHelper>(
        "SafeAreaCanvasHelper",
        std::function<PuzzleKit::SafeAreaCanvasHelper*(engine::SceneObject&)>([](engine::SceneObject& obj) {
            // The factory sets both flags before it hands the component back, so each fitter made
            // under this name starts in this form.
            auto* helper = obj.AddComponent<PuzzleKit::SafeAreaCanvasHelper>();
            helper->anchorChildren = false;
            helper->panelFromLeft = true;
            return helper;
        }));
    // The string is the lookup key: if the C++ method is renamed, the string has to stay, or
    // scenes that use it no longer find the method.
    module.RegisterMethod<RoadGameController>("PressGoButton", &RoadGameController::PressGoButton);
}

} // namespace GameContents::OblasterCompany_coding_3f1286d3
