#pragma once
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::CountingKit {

// The item of kind `Item` that the pointer of `eventData` is dragging; null when it drags
// nothing or something else.
template <class Item>
Item* DraggedItem(engine::PointerEventData& eventData)
{
    auto* dragged = eventData.pointerDrag.Get();
    return dragged ? dragged->GetComponent<Item>() : nullptr;
}

} // namespace GameContents::CountingKit
