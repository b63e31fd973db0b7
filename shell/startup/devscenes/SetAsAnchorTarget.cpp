/*
 * Redirects the first reference of an object's current anchor set and reapplies the anchors.
 */
#include "shell/startup/devscenes/SetAsAnchorTarget.h"

#include "engine/ui/AnchorOverride.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::DevScenes {

void SetAsAnchorTarget::SetTarget(engine::RectTransform* rect)
{
    auto* anchors = affectedObject.Get();
    if (!anchors) return;
    auto* set = anchors->CurrentAnchorSet();
    if (!set || set->references.empty()) return;
    set->references.front().target = rect;
    // Comes after the change, so that the anchors are applied with the new target.
    anchors->Apply();
}

} // namespace Velmora::DevScenes
