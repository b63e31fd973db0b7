/*
 * Registers the engine's path component and then the kit's own components, in one call for the
 * whole kit.
 */
#include "GameContents/kits/color_sort_kit/KitRegistration.h"

#include "GameContents/kits/color_sort_kit/DraggableElement.h"
#include "GameContents/kits/color_sort_kit/ExampleGame2DragAndDrop.h"
#include "GameContents/kits/color_sort_kit/HintController.h"
#include "GameContents/kits/color_sort_kit/HintManager.h"
#include "GameContents/kits/color_sort_kit/HintTrigger.h"
#include "GameContents/kits/color_sort_kit/SoundsManager.h"

#include "engine/tween/BezierPath.h"

namespace GameContents::ColorSortKit {

void RegisterKit(engine::Registry::Module& module)
{
    // The path goes to the parent module because it belongs to the engine, not under the kit's
    // prefix.
    engine::BezierPath::Register(module.Parent());
    VELMORA_REGISTER_COMPONENTS(module, DraggableElement, HintController, HintManager, HintTrigger, SoundsManager,
        ExampleGame2DragAndDrop);
}

} // namespace GameContents::ColorSortKit
