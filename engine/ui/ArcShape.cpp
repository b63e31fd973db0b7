/*
 * Clamps the arc length, marking the vertices dirty only on a real change, and measures the outer
 * radius.
 */
#include "engine/ui/ArcShape.h"

#include "engine/core/Maths.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void ArcShape::SetArcLength(float length)
{
    length = Maths::Clamp01(length);
    if (length == _arcLength) return;
    _arcLength = length;
    SetVerticesDirty();
}

float ArcShape::OuterRadius() const
{
    RectTransform* rt = GetRectTransform();
    if (!rt) return 0;
    Vector2 s = rt->GetRect().Size();
    // The shorter side limits the circle: 200 by 100 gives 50.
    return std::min(s.x, s.y) * 0.5f;
}

} // namespace engine
