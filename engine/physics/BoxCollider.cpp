/*
 * Answers ray casts, bounds and overlap tests for a box that its transform may turn, scale or
 * flatten. Each query rebuilds the world box through InWorld(), so nothing has to be refreshed
 * after the object moves. Raycast() and Overlaps() work along the unit directions from
 * Directions(), while Reach() measures a box along an arbitrary axis.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Matrix4x4.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {
constexpr float kFlat = 1e-6f;

// A unit direction for each half axis; a flat axis (a box scaled to nothing along it) takes the
// normal of the other two, so a flat box is still a rectangle with a side to meet.
std::array<Vector3, 3> Directions(const std::array<Vector3, 3>& half)
{
    std::array<Vector3, 3> units{};
    for (int i = 0; i < 3; ++i) {
        const float length = half[size_t(i)].Magnitude();
        if (length > kFlat) {
            units[size_t(i)] = half[size_t(i)] / length;
            continue;
        }
        // When two axes have zero length, the cross product for either is zero too, so both get a
        // zero direction, which Raycast() rejects and Overlaps() skips.
        Vector3 normal = Vector3::Cross(half[size_t((i + 1) % 3)], half[size_t((i + 2) % 3)]);
        units[size_t(i)] = normal.Magnitude() > kFlat ? normal.Normalized() : Vector3::Zero();
    }
    return units;
}

// Half the box's extent along a unit axis. A unit cube turned 45 degrees about z reaches 0.354 +
// 0.354 = 0.707 along x.
float Reach(const std::array<Vector3, 3>& half, Vector3 axis)
{
    return std::fabs(Vector3::Dot(half[0], axis)) + std::fabs(Vector3::Dot(half[1], axis)) +
           std::fabs(Vector3::Dot(half[2], axis));
}
} // namespace

BoxCollider::Oriented BoxCollider::InWorld() const
{
    const Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    Oriented box;
    box.center = m.MultiplyPoint(_center);
    box.halfAxes = {m.MultiplyVector({_size.x * 0.5f, 0, 0}), m.MultiplyVector({0, _size.y * 0.5f, 0}),
                    m.MultiplyVector({0, 0, _size.z * 0.5f})};
    return box;
}

Bounds BoxCollider::GetBounds() const
{
    const Oriented box = InWorld();
    const Vector3 reach(Reach(box.halfAxes, {1, 0, 0}), Reach(box.halfAxes, {0, 1, 0}), Reach(box.halfAxes, {0, 0, 1}));
    return Bounds(box.center, reach * 2.0f);
}

bool BoxCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const
{
    const Oriented box = InWorld();
    const auto units = Directions(box.halfAxes);
    // The stretch of ray still inside the box, narrowed by each pair of faces in turn. It starts
    // at 0, so a ray that begins inside hits at its own origin.
    float enter = 0, leave = maxDistance;
    Vector3 normal;
    for (size_t i = 0; i < 3; ++i) {
        const Vector3 u = units[i];
        if (u == Vector3::Zero()) return false; // a box flat in two directions has no face
        const float half = box.halfAxes[i].Magnitude();
        const float offset = Vector3::Dot(box.center - ray.origin, u);
        const float speed = Vector3::Dot(ray.direction, u);
        if (std::fabs(speed) < 1e-9f) {
            if (std::fabs(offset) > half) return false;
            continue;
        }
        // With the centre 10 ahead along u, half 0.5 and speed 1, near is 9.5 and far 10.5, met on
        // the -u side. A ray running against u yields them swapped and meets the +u side.
        float near = (offset - half) / speed, far = (offset + half) / speed;
        Vector3 side = -u;
        if (near > far) {
            std::swap(near, far);
            side = u;
        }
        if (near > enter) {
            enter = near;
            normal = side;
        }
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    hit = RaycastHit{};
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    hit.normal = normal;
    hit.collider = const_cast<BoxCollider*>(this);
    hit.transform = GetTransform();
    return true;
}

bool BoxCollider::Overlaps(const BoxCollider& other) const
{
    // Separating axes: the faces of either box and the crossings of their edges.
    const Oriented a = InWorld(), b = other.InWorld();
    const auto ua = Directions(a.halfAxes), ub = Directions(b.halfAxes);
    const Vector3 between = b.center - a.center;
    // Parallel edges cross to almost nothing and give no axis to test. The 1e-5 slack keeps
    // touching faces counted as overlapping despite rounding.
    auto separates = [&](Vector3 axis) {
        if (axis.Magnitude() <= kFlat) return false;
        axis = axis.Normalized();
        return std::fabs(Vector3::Dot(between, axis)) > Reach(a.halfAxes, axis) + Reach(b.halfAxes, axis) + 1e-5f;
    };
    for (size_t i = 0; i < 3; ++i)
        if (separates(ua[i]) || separates(ub[i])) return false;
    // Two boxes can be apart edge to edge while no face direction shows a gap, so the edge
    // crossings are needed too.
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            if (separates(Vector3::Cross(ua[i], ub[j]))) return false;
    return true;
}

} // namespace engine
