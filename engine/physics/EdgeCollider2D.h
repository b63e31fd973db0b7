/*
 * Keeps a point list and a rounding radius as plain state, and supplies the collider base with its
 * pieces through LocalShapes.
 */
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// An open polyline; solid only along its segments (rounded by `EdgeRadius()`).
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(const std::vector<Vector2>& points) { _points = points; }
    int PointCount() const { return int(_points.size()); }
    // n points make n - 1 segments, so 4 points give 3. The size test keeps an empty list at 0
    // instead of -1.
    int EdgeCount() const { return _points.size() < 2 ? 0 : int(_points.size()) - 1; }
    float EdgeRadius() const { return _edgeRadius; }
    void SetEdgeRadius(float r) { _edgeRadius = r; }

    template <class V>
    void Fields(V& v)
    {
        v("_offset", _offset)("_isTrigger", _isTrigger)("_points", _points)("_edgeRadius", _edgeRadius);
    }
    const char* TypeName() const override { return "EdgeCollider2D"; }

protected:
    void LocalShapes(std::vector<physics2d::Shape>& out) const override;

private:
    // One horizontal segment of length 1, centred on the origin.
    std::vector<Vector2> _points{{-0.5f, 0}, {0.5f, 0}};
    float _edgeRadius = 0;
};

} // namespace engine
