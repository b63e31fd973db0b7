#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

#include <array>
#include <optional>
#include <vector>

namespace BezierMoving {

// The four control points of one cubic Bezier curve (their local x and y are used).
class BezierPath : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> Points;

    // P0..P3 as read now; nothing when fewer than four live points are set.
    std::optional<std::array<engine::Vector3, 4>> ControlPoints() const;
    // (1-t)^3 P0 + 3(1-t)^2 t P1 + 3(1-t) t^2 P2 + t^3 P3, with z = 0.
    static engine::Vector3 Evaluate(const std::array<engine::Vector3, 4>& p, float t);

    const char* TypeName() const override { return "BezierPath"; }
    template <class V> void Fields(V& v) { v("Points", Points); }
};

} // namespace BezierMoving
