#include "apptoolkit/bezier/BezierPath.h"

namespace BezierMoving {

std::optional<std::array<engine::Vector3, 4>> BezierPath::ControlPoints() const
{
    if (Points.size() < 4) return std::nullopt;
    std::array<engine::Vector3, 4> p;
    for (size_t i = 0; i < 4; ++i) {
        auto* point = Points[i].Get();
        if (!point) return std::nullopt;
        auto local = point->LocalPosition();
        p[i] = {local.x, local.y, 0};
    }
    return p;
}

engine::Vector3 BezierPath::Evaluate(const std::array<engine::Vector3, 4>& p, float t)
{
    const float u = 1 - t;
    engine::Vector3 b = p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
    b.z = 0;
    return b;
}

} // namespace BezierMoving
