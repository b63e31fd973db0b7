/*
 * Accepts screen points inside the padded rectangle and, while the mask is inactive or disabled,
 * every point.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Component* eventCamera) const
{
    if (!IsActiveAndEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(GetRectTransform(), screenPoint, eventCamera, _padding);
}

} // namespace engine
