#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"

#include <vector>

namespace engine {

class Registry;

// A path of cubic Bezier segments in the object's local space, read from scene documents:
// `_points` holds anchor, control, control, anchor, ... (3n + 1 points); any other count is
// taken as a polyline through the points. Its vertex path samples each segment `_resolution`
// times and answers in world space.
class BezierPath : public Behaviour {
public:
    std::vector<Vector3> _points;
    int _resolution = 10;

    template <class V>
    void Fields(V& v)
    {
        v("_points", _points)("_resolution", _resolution);
    }

    int VertexCount() const;
    // The vertex `index` in world space (clamped to the path).
    Vector3 GetPoint(int index) const;
    // The time 0 .. 1 along the path's length of the point on the path closest to `point`.
    float GetClosestTimeOnPath(Vector3 point) const;
    // Every vertex in world space.
    std::vector<Vector3> Vertices() const;

    // "BezierPath" for scene documents; harmless when already registered.
    static void Register(Registry& registry);
};

} // namespace engine
