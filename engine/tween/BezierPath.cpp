/*
 * Samples the stored points into a world-space polyline and answers queries on it. The count, the
 * indexed lookup and the closest-point search all call Vertices(), which rebuilds the list on each
 * call, so edits to the points, resolution or transform show at once, at the cost of resampling.
 */
#include "engine/tween/BezierPath.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
Vector3 Cubic(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t)
{
    const float u = 1.0f - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}
} // namespace

std::vector<Vector3> BezierPath::Vertices() const
{
    std::vector<Vector3> local;
    const size_t n = _points.size();
    // Neighbouring segments share an anchor: 4 points make one segment, 7 make two.
    if (n >= 4 && (n - 1) % 3 == 0) {
        const int steps = std::max(1, _resolution);
        local.push_back(_points[0]);
        // k starts at 1 because k = 0 would repeat the previous segment's end; 7 points at
        // resolution 10 give 1 + 2 * 10 = 21 vertices.
        for (size_t s = 0; s + 3 < n; s += 3)
            for (int k = 1; k <= steps; ++k)
                local.push_back(Cubic(_points[s], _points[s + 1], _points[s + 2], _points[s + 3], float(k) / float(steps)));
    } else {
        local = _points;
    }
    for (auto& p : local) p = GetTransform()->TransformPoint(p);
    return local;
}

int BezierPath::VertexCount() const { return int(Vertices().size()); }

Vector3 BezierPath::GetPoint(int index) const
{
    const auto v = Vertices();
    if (v.empty()) return GetTransform()->Position();
    return v[size_t(std::clamp(index, 0, int(v.size()) - 1))];
}

float BezierPath::GetClosestTimeOnPath(Vector3 point) const
{
    const auto v = Vertices();
    if (v.size() < 2) return 0.0f;
    float total = 0.0f;
    std::vector<float> along{0.0f};
    for (size_t i = 1; i < v.size(); ++i) along.push_back(total += (v[i] - v[i - 1]).Magnitude());
    // All vertices coincide; dividing by the length below would fail.
    if (total <= 0.0f) return 0.0f;
    float best = std::numeric_limits<float>::max(), bestAlong = 0.0f;
    for (size_t i = 1; i < v.size(); ++i) {
        const Vector3 a = v[i - 1], ab = v[i] - v[i - 1];
        const float len2 = ab.SqrMagnitude();
        // Projects the point onto the segment, held between its ends; a zero-length segment uses
        // its start.
        const float t = len2 > 0 ? std::clamp(Vector3::Dot(point - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        const float d = (a + ab * t - point).SqrMagnitude();
        if (d < best) {
            best = d;
            bestAlong = along[i - 1] + (along[i] - along[i - 1]) * t;
        }
    }
    return bestAlong / total;
}

void BezierPath::Register(Registry& registry)
{
    if (!registry.FindComponent("BezierPath")) registry.RegisterComponent<BezierPath>("BezierPath");
}

} // namespace engine
