/*
 * Rectangles stored as a minimum corner plus a size, with the far edges computed on demand. The
 * tests treat the far edges as outside, so rectangles laid side by side neither overlap nor both
 * claim a point on their shared edge.
 */
#pragma once
#include "engine/core/Vector.h"

namespace engine {

// An axis-aligned rectangle given by its minimum corner and size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
    // Corners (2, 3) and (5, 9) give width 3 and height 6. Corners in the wrong order are not
    // swapped: the size turns negative and Contains is then false for every point.
    static constexpr Rect MinMax(float xmin, float ymin, float xmax, float ymax)
    {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    // Half-open on both axes: a 10 by 10 rectangle at the origin contains (0, 0) but not (10, 0).
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool Overlaps(const Rect& o) const
    {
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }
    bool operator==(const Rect& o) const
    {
        return Position() == o.Position() && Size() == o.Size();
    }
};

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const RectInt&) const = default;
};

} // namespace engine
