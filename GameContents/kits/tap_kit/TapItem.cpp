/*
 * Passes a press to the callback that was set; the name callback, when present, is the only one
 * called.
 */
#include "GameContents/kits/tap_kit/TapItem.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::TapKit {

void TapItem::OnPointerDown(engine::PointerEventData& /*eventData*/)
{
    if (_onTapName) {
        // Copied before the call, so the log line does not depend on what the controller does to
        // the object.
        const std::string name = GetSceneObject()->Name();
        _onTapName(name);
        engine::Log::Info("I clock " + name);
        return;
    }
    if (_onTap) _onTap();
    if (auto* graphic = GetSceneObject()->GetComponent<engine::SkeletonGraphic>()) graphic->SetRaycastTarget(false);
}

} // namespace GameContents::TapKit
