/*
 * Keeps the corner radii at zero or above and computes, without altering the stored values, radii
 * that fit the current rectangle.
 */
#include "engine/ui/RectangleShape.h"

#include "engine/core/Maths.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void RectangleShape::SetCornerRadius(Vector4 r)
{
    _cornerRadius = {std::max(0.0f, r.x), std::max(0.0f, r.y), std::max(0.0f, r.z), std::max(0.0f, r.w)};
    SetVerticesDirty();
}

Vector4 RectangleShape::EffectiveCornerRadius() const
{
    RectTransform* rt = GetRectTransform();
    if (!rt) return _cornerRadius;
    Vector2 size = rt->GetRect().Size();
    // Scale every radius down by the same factor until no two on one side overlap.
    float f = 1;
    // Radii of 60 and 60 on a side of 100 give 100 / 120; the tightest side decides for all
    // corners.
    auto limit = [&](float a, float b, float side) {
        if (a + b > side && a + b > 0) f = std::min(f, side / (a + b));
    };
    limit(_cornerRadius.x, _cornerRadius.y, size.x);
    limit(_cornerRadius.w, _cornerRadius.z, size.x);
    limit(_cornerRadius.x, _cornerRadius.w, size.y);
    limit(_cornerRadius.y, _cornerRadius.z, size.y);
    // A negative side length gives a negative factor, which becomes zero.
    f = std::max(0.0f, f);
    return _cornerRadius * f;
}

} // namespace engine
