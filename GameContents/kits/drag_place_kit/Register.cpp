/*
 * Registers the kit's three components under its module name and its common settings as a data
 * asset type.
 */
#include "GameContents/kits/drag_place_kit/Register.h"

#include "GameContents/kits/drag_place_kit/CommonSettings.h"
#include "GameContents/kits/drag_place_kit/DraggableItem.h"
#include "GameContents/kits/drag_place_kit/RightPanel.h"
#include "GameContents/kits/drag_place_kit/Slot.h"

#include "engine/assets/AssetTypes.h"
#include "engine/core/Registry.h"

namespace GameContents::DragPlaceKit {

void Register(engine::Registry& registry)
{
    auto kit = registry.ForModule("DragPlaceKit");
    VELMORA_REGISTER_COMPONENTS(kit, DraggableItem, Slot, RightPanel);
    // This call does not go through `kit`, so the module prefix is written out in the name.
    engine::AssetTypes::RegisterDataAsset<CommonSettings>("DragPlaceKit.CommonSettings");
}

} // namespace GameContents::DragPlaceKit
