/*
 * Decides whether a mask is in effect and whether a pointer hit lies within its rectangle.
 */
#include "engine/ui/Mask.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool Mask::MaskEnabled() const
{
    if (!IsActiveAndEnabled()) return false;
    auto* g = GetComponent<Graphic>();
    // Masking needs an enabled graphic; the hit test below does not.
    return g && g->IsActiveAndEnabled();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Component* eventCamera) const
{
    // A disabled mask filters nothing out.
    if (!IsActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), screenPoint, eventCamera);
}

} // namespace engine
