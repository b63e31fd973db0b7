/*
 * Makes the quest's components known to the engine's registry, so that scenes can create them by
 * name. The quest's own classes go through one macro, while the two counting kit classes are
 * registered under explicit names.
 */
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/Register.h"

#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/DragItem.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/GameController.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/HintHelper.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/ScrollCanvas.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/SlegController.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/Stage.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/TargetItem.h"

#include "GameContents/kits/counting_kit/HintHand.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

#include <functional>

namespace GameContents::Quest_drag_to_target_e54f403b {

// A new component class of this quest has to be added to the list here as well.
void Register(engine::Registry& registry)
{
    auto module = registry.ForModule(kTypePrefix);
    VELMORA_REGISTER_COMPONENTS(module, GameController, Level, Stage, ScrollCanvas, DragItem, TargetItem,
        SlegController, HintHelper);
    // The counting kit's dragging hand, its controller put on top of its siblings before each hand.
    module.RegisterComponent<HintController>(
        "HintController", std::function<HintController*(engine::SceneObject&)>([](engine::SceneObject& obj) {
            // A custom factory is used because toLastSibling has to be set on the new component
            // itself; plain registration would leave the kit's default.
            auto* controller = obj.AddComponent<HintController>();
            controller->toLastSibling = true;
            return controller;
        }));
    // Registered in this module under the short name Hint, which differs from its class name.
    module.RegisterComponent<CountingKit::HintDrag>("Hint");
}

} // namespace GameContents::Quest_drag_to_target_e54f403b
