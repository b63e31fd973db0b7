#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// One or more closed outlines (simple polygons, convex or not), cut into triangles.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();

    int PathCount() const { return int(_paths.size()); }
    void SetPathCount(int count);
    std::vector<Vector2> GetPath(int index) const;
    void SetPath(int index, const std::vector<Vector2>& points);
    // The first path.
    std::vector<Vector2> Points() const { return GetPath(0); }
    void SetPoints(const std::vector<Vector2>& points) { SetPath(0, points); }
    int TotalPointCount() const;

    template <class V>
    void Fields(V& v)
    {
        v("_offset", _offset)("_isTrigger", _isTrigger)("_paths", _paths);
        _dirty = true;
    }
    const char* TypeName() const override { return "PolygonCollider2D"; }

protected:
    void LocalShapes(std::vector<physics2d::Shape>& out) const override;

private:
    std::vector<std::vector<Vector2>> _paths;
    mutable std::vector<physics2d::Shape> _triangles; // without the offset
    mutable bool _dirty = true;
};

} // namespace engine
