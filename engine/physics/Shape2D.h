#pragma once
#include "engine/core/Vector.h"

#include <vector>

// Geometry of the 2D physics: every collider is made of convex pieces of at most four
// vertices with a rounding radius (a circle is one vertex, a capsule or an edge two, a box
// four, a polygon is cut into triangles).
namespace engine::physics2d {

struct Aabb {
    Vector2 min, max;
    bool Overlaps(const Aabb& o) const
    {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
    void Grow(float r)
    {
        min -= Vector2{r, r};
        max += Vector2{r, r};
    }
};

struct Shape {
    int count = 0;
    Vector2 v[4];
    Vector2 n[4]; // outward normal of the edge from v[i] to v[i+1]
    float radius = 0;

    static Shape Circle(Vector2 c, float r);
    static Shape Segment(Vector2 a, Vector2 b, float r);
    // Vertices of a convex polygon in either winding (at most four).
    static Shape Polygon(const Vector2* points, int count, float r);
    // Sorts the winding anticlockwise and computes the normals.
    void Finish();
    Aabb Bounds() const;
    float Area() const;
    Vector2 Centroid() const;
    // Second moment of area about the origin.
    float Inertia() const;
    // The smallest half size, used to bound how far a body may move in one sub-step.
    float MinExtent() const;
};

struct Manifold {
    Vector2 normal; // from the first shape to the second
    int count = 0;
    Vector2 points[2];
    float separations[2] = {0, 0}; // negative when overlapping
};

// Contact between two shapes when they are closer than `margin`; false otherwise.
bool Collide(const Shape& a, const Shape& b, float margin, Manifold& out);
// Signed distance between the shapes (negative when they overlap; its size then is a
// penetration estimate).
float Separation(const Shape& a, const Shape& b);
bool ContainsPoint(const Shape& s, Vector2 p);
// The ray origin + t * dir (dir unit length) first enters the shape at t in [0, maxT]. A ray
// that starts inside reports t = 0 with the normal against the direction.
bool Raycast(const Shape& s, Vector2 origin, Vector2 dir, float maxT, float& t, Vector2& normal);

// Ear clipping of a simple polygon (either winding) into triangles; degenerate input gives
// what can be cut.
std::vector<Shape> Triangulate(const std::vector<Vector2>& points, float radius);

} // namespace engine::physics2d
