/*
 * Axis-aligned boxes and rays for spatial tests. A box is stored as centre and half size, and its
 * corners are worked out on each call, so the tests and the growing operations go through Min()
 * and Max() and then back through SetMinMax.
 */
#pragma once
#include "engine/core/Vector.h"

#include <algorithm>
#include <cmath>

namespace engine {

// An axis-aligned box given by its centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // Takes the full size, not the half size: a size of (4, 2, 2) is stored as extents (2, 1, 1).
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    static Bounds MinMax(Vector3 min, Vector3 max)
    {
        Bounds b;
        b.SetMinMax(min, max);
        return b;
    }

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    // Expects min <= max on each axis; swapped corners give negative extents, and Contains then
    // fails for every point.
    void SetMinMax(Vector3 min, Vector3 max)
    {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }
    bool Contains(Vector3 p) const
    {
        Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    // Boxes that merely touch at a face count as intersecting, since the comparisons include
    // equality.
    bool Intersects(const Bounds& o) const
    {
        Vector3 a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
    void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(Min(), p), Vector3::Max(Max(), p)); }
    void Encapsulate(const Bounds& o)
    {
        Encapsulate(o.Min());
        Encapsulate(o.Max());
    }
    // The amount is added to the whole size, so Expand(2) moves each face out by 1.
    void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
    bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
};

// A half line from an origin along a unit direction.
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Ray() = default;
    // Unit length makes GetPoint's distance a true length along the ray; a direction assigned
    // later is not normalized.
    Ray(Vector3 o, Vector3 d) : origin(o), direction(d.Normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
