/*
 * Answers the geometric questions of the 2D physics for convex cores of one to four vertices, each
 * thickened by a radius. Shapes are built through the factories, where Finish fixes the winding
 * and the edge normals that the later tests rely on. Collide picks a method by vertex count:
 * circles reduce to a distance between two points, shapes with edges go through separating axes
 * and face clipping, and rounded shapes that are apart use their closest points. Separation,
 * ContainsPoint and Raycast reuse the same core-plus-radius view, and Triangulate cuts outlines
 * into pieces that fit a Shape.
 */
#include "engine/physics/Shape2D.h"

#include "engine/core/Maths.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine::physics2d {
namespace {
// Positive when b points anticlockwise of a; winding, area and ear tests depend on this sign.
inline float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
inline Vector2 RightPerp(Vector2 v) { return {v.y, -v.x}; }

Vector2 ClosestOnSegment(Vector2 p, Vector2 a, Vector2 b)
{
    Vector2 ab = b - a;
    float len2 = ab.SqrMagnitude();
    // A segment shrunk to a point would divide by zero below, so its first end stands for all of
    // it.
    if (len2 <= 1e-12f) return a;
    float t = std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Closest points between two segments.
void ClosestSegments(Vector2 p1, Vector2 q1, Vector2 p2, Vector2 q2, Vector2& c1, Vector2& c2)
{
    // Minimises the distance between p1 + d1 * s and p2 + d2 * t with both parameters held in
    // 0..1. Zero-length segments are split off first because a and e serve as divisors.
    Vector2 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.SqrMagnitude(), e = d2.SqrMagnitude(), f = Vector2::Dot(d2, r);
    float s, t;
    if (a <= 1e-12f && e <= 1e-12f) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a <= 1e-12f) {
        s = 0;
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = Vector2::Dot(d1, r);
        if (e <= 1e-12f) {
            t = 0;
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = Vector2::Dot(d1, d2), denom = a * e - b * b;
            // The denominator vanishes for parallel segments, where many pairs are equally close;
            // s = 0 is picked and t follows from it.
            s = denom > 1e-12f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Clamping t moves the second point, so s has to be solved again for that end. From
            // (0, 0)-(4, 0) to (5, 1)-(5, 3), t comes out as -0.5, becomes 0, and s is 1: the
            // closest points are (4, 0) and (5, 1).
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// A segment counts as two edges, one per side, since Finish gives it two opposite normals. A point
// has none.
int EdgeCount(const Shape& s) { return s.count == 1 ? 0 : s.count; }

// Largest separation of `b`'s vertices along `a`'s edge normals.
float MaxSeparation(const Shape& a, const Shape& b, int& edge)
{
    // Separating axis search over the faces of `a`; radii are ignored. A positive result means a
    // gap, a negative one the depth at the shallowest face. For boxes spanning x 0..2 and 3..5 at
    // the same height, the right face gives 1 and wins.
    float best = -FLT_MAX;
    edge = 0;
    for (int i = 0; i < EdgeCount(a); ++i) {
        float s = FLT_MAX;
        // The deepest vertex of `b` decides for this face, hence the minimum inside and the
        // maximum outside.
        for (int j = 0; j < b.count; ++j) s = std::min(s, Vector2::Dot(a.n[i], b.v[j] - a.v[i]));
        if (s > best) {
            best = s;
            edge = i;
        }
    }
    return best;
}

// True when the two cores overlap.
bool CoresOverlap(const Shape& a, const Shape& b)
{
    int e;
    // Only a strictly positive gap separates, so cores that merely touch count as overlapping.
    if (a.count >= 3 && MaxSeparation(a, b, e) > 0) return false;
    if (b.count >= 3 && MaxSeparation(b, a, e) > 0) return false;
    if (a.count >= 3 && b.count >= 3) return true;
    if (a.count >= 3 || b.count >= 3) {
        const Shape& other = a.count >= 3 ? b : a;
        const Shape& poly = a.count >= 3 ? a : b;
        if (other.count == 1) return true;
        // A segment: its own normal is the last axis to try.
        return MaxSeparation(other, poly, e) <= 0;
    }
    // Points and segments overlap only where they touch.
    Vector2 c1, c2;
    // For a point, the first and last vertex are the same, which gives a zero-length segment that
    // ClosestSegments accepts.
    ClosestSegments(a.v[0], a.v[a.count - 1], b.v[0], b.v[b.count - 1], c1, c2);
    return (c1 - c2).SqrMagnitude() <= 1e-12f;
}

// Distance between separated cores with the closest points.
float CoreDistance(const Shape& a, const Shape& b, Vector2& pa, Vector2& pb)
{
    // Tries each pair of edges. This measures outlines only, so a core lying inside the other
    // would still get a positive distance; callers rule out overlap with CoresOverlap first.
    float best = FLT_MAX;
    // The two sides of a segment are the same line, so one pass is enough; a point also needs one
    // pass, as an edge from the vertex to itself.
    int ea = std::max(1, a.count == 2 ? 1 : EdgeCount(a));
    int eb = std::max(1, b.count == 2 ? 1 : EdgeCount(b));
    for (int i = 0; i < ea; ++i)
        for (int j = 0; j < eb; ++j) {
            Vector2 a0 = a.v[i], a1 = a.v[a.count > 1 ? (i + 1) % a.count : 0];
            Vector2 b0 = b.v[j], b1 = b.v[b.count > 1 ? (j + 1) % b.count : 0];
            Vector2 c1, c2;
            ClosestSegments(a0, a1, b0, b1, c1, c2);
            float d = (c1 - c2).SqrMagnitude();
            if (d < best) {
                best = d;
                pa = c1;
                pb = c2;
            }
        }
    return std::sqrt(best);
}

// Reference-face clipping (both shapes with edges). Normal from a to b.
bool ClipPolygons(const Shape& a, const Shape& b, float margin, Manifold& m)
{
    // The face with the larger separation becomes the reference, and the facing edge of the other
    // shape is cut to its width. What remains, at most two points, forms the contact.
    const float totalRadius = a.radius + b.radius;
    int edgeA, edgeB;
    float sepA = MaxSeparation(a, b, edgeA);
    if (sepA > totalRadius + margin) return false;
    float sepB = MaxSeparation(b, a, edgeB);
    if (sepB > totalRadius + margin) return false;
    const Shape* ref = &a;
    const Shape* inc = &b;
    int edge = edgeA;
    bool flip = false;
    // The small bias favours `a` when both separations are nearly equal, so tiny changes in pose
    // do not make the reference face, and with it the contact points, jump between the shapes.
    if (sepB > sepA + 0.0005f) {
        ref = &b;
        inc = &a;
        edge = edgeB;
        flip = true;
    }
    Vector2 n = ref->n[edge];
    // The incident edge is the one most against the reference normal.
    int ie = 0;
    float minDot = FLT_MAX;
    for (int i = 0; i < EdgeCount(*inc); ++i) {
        float d = Vector2::Dot(n, inc->n[i]);
        if (d < minDot) {
            minDot = d;
            ie = i;
        }
    }
    Vector2 in0 = inc->v[ie], in1 = inc->v[(ie + 1) % inc->count];
    Vector2 r0 = ref->v[edge], r1 = ref->v[(edge + 1) % ref->count];
    Vector2 tangent = (r1 - r0).Normalized();
    // Clip the incident segment to the reference edge's side planes.
    Vector2 pts[2] = {in0, in1};
    // Keeps the part of the segment where dirN · p <= offset. An end outside is moved to the
    // crossing point: with d0 = 1 and d1 = -3 it travels a quarter of the way to the other end.
    auto clip = [&](Vector2 dirN, float offset) {
        float d0 = Vector2::Dot(dirN, pts[0]) - offset;
        float d1 = Vector2::Dot(dirN, pts[1]) - offset;
        if (d0 > 0 && d1 > 0) return false;
        if (d0 > 0) pts[0] = pts[0] + (pts[1] - pts[0]) * (d0 / (d0 - d1));
        else if (d1 > 0) pts[1] = pts[1] + (pts[0] - pts[1]) * (d1 / (d1 - d0));
        return true;
    };
    // The side planes lie the combined radius beyond the ends of the reference edge, leaving room
    // for the rounded corners.
    if (!clip(-tangent, -Vector2::Dot(tangent, r0) + totalRadius)) return false;
    if (!clip(tangent, Vector2::Dot(tangent, r1) + totalRadius)) return false;
    m.count = 0;
    // The reference normal points away from `b` when the roles were swapped, so it is turned to
    // keep the a-to-b direction.
    m.normal = flip ? -n : n;
    for (auto& p : pts) {
        float sep = Vector2::Dot(n, p - r0) - totalRadius;
        if (sep > margin) continue;
        // Half-way between the two surfaces.
        Vector2 onRef = p - n * (Vector2::Dot(n, p - r0) - ref->radius);
        // With radii 0.1 (reference) and 0.2 (incident) and p 0.25 above the face, the surfaces
        // lie at 0.1 and 0.05. The separation is -0.05 and the contact sits at 0.075.
        Vector2 onInc = p - n * inc->radius;
        m.points[m.count] = (onRef + onInc) * 0.5f;
        m.separations[m.count] = sep;
        ++m.count;
    }
    return m.count > 0;
}

bool CircleCircle(Vector2 ca, float ra, Vector2 cb, float rb, float margin, Manifold& m)
{
    Vector2 d = cb - ca;
    float dist = d.Magnitude();
    float sep = dist - ra - rb;
    if (sep > margin) return false;
    // Coincident centres have no direction between them, so up is used to keep the normal at unit
    // length.
    m.normal = dist > 1e-6f ? d / dist : Vector2{0, 1};
    m.count = 1;
    Vector2 pa = ca + m.normal * ra, pb = cb - m.normal * rb;
    // Midway between the surfaces, also when they overlap: radii 1 and 2.5 with centres 3 apart
    // give surface points at 1 and 0.5, a contact at 0.75 and a separation of -0.5.
    m.points[0] = (pa + pb) * 0.5f;
    m.separations[0] = sep;
    return true;
}

// A circle (point core of `c`) against a shape with edges; normal from `s` to the circle.
bool CircleShape(const Shape& s, const Shape& c, float margin, Manifold& m)
{
    Vector2 center = c.v[0];
    float total = s.radius + c.radius;
    if (s.count >= 3) {
        int edge = 0;
        float best = -FLT_MAX;
        for (int i = 0; i < s.count; ++i) {
            float d = Vector2::Dot(s.n[i], center - s.v[i]);
            if (d > best) {
                best = d;
                edge = i;
            }
        }
        if (best > total + margin) return false;
        // A centre inside has no useful closest-point direction, so it is pushed out through the
        // nearest face. With the centre 0.5 deep, circle radius 1 and a sharp polygon, the
        // separation is -1.5 and the contact lies 0.75 below the face.
        if (best <= 0) { // centre inside the core
            m.normal = s.n[edge];
            m.count = 1;
            m.separations[0] = best - total;
            m.points[0] = center - m.normal * (c.radius + m.separations[0] * 0.5f);
            return true;
        }
    }
    Vector2 closest = s.v[0];
    float bestD = FLT_MAX;
    int edges = s.count == 2 ? 1 : s.count;
    for (int i = 0; i < edges; ++i) {
        Vector2 q = ClosestOnSegment(center, s.v[i], s.v[(i + 1) % s.count]);
        float d = (center - q).SqrMagnitude();
        if (d < bestD) {
            bestD = d;
            closest = q;
        }
    }
    // With the centre outside, the nearest core point acts as a circle of the shape's own radius.
    // This makes the normal turn smoothly around corners.
    return CircleCircle(closest, s.radius, center, c.radius, margin, m);
}
} // namespace

Shape Shape::Circle(Vector2 c, float r)
{
    Shape s;
    s.count = 1;
    s.v[0] = c;
    s.radius = r;
    return s;
}

Shape Shape::Segment(Vector2 a, Vector2 b, float r)
{
    Shape s;
    s.count = 2;
    s.v[0] = a;
    s.v[1] = b;
    s.radius = r;
    s.Finish();
    return s;
}

Shape Shape::Polygon(const Vector2* points, int count, float r)
{
    Shape s;
    // The arrays hold four entries, so further points are dropped.
    s.count = std::clamp(count, 1, 4);
    for (int i = 0; i < s.count; ++i) s.v[i] = points[i];
    s.radius = r;
    s.Finish();
    return s;
}

void Shape::Finish()
{
    if (count >= 3) {
        float area2 = 0;
        for (int i = 0; i < count; ++i) area2 += Cross(v[i], v[(i + 1) % count]);
        // Must come before the normals: RightPerp points outward only on an anticlockwise outline.
        // The bottom edge (2, 0), for example, gives (0, -2), which is down.
        if (area2 < 0) std::reverse(v, v + count);
    }
    if (count == 2) {
        Vector2 d = (v[1] - v[0]).Normalized();
        n[0] = RightPerp(d);
        n[1] = -n[0];
    } else if (count >= 3) {
        for (int i = 0; i < count; ++i) n[i] = RightPerp(v[(i + 1) % count] - v[i]).Normalized();
    }
}

Aabb Shape::Bounds() const
{
    Aabb b{v[0], v[0]};
    for (int i = 1; i < count; ++i) {
        b.min = Vector2::Min(b.min, v[i]);
        b.max = Vector2::Max(b.max, v[i]);
    }
    b.Grow(radius);
    return b;
}

float Shape::Area() const
{
    float a = 0;
    if (count >= 3)
        for (int i = 0; i < count; ++i) a += Cross(v[i], v[(i + 1) % count]) * 0.5f;
    float perimeter = 0;
    if (count == 2) perimeter = 2 * (v[1] - v[0]).Magnitude();
    else if (count >= 3)
        for (int i = 0; i < count; ++i) perimeter += (v[(i + 1) % count] - v[i]).Magnitude();
    // Core area, plus a strip of width radius along the outline, plus corner pieces that add up to
    // one full disc. A segment of length 2 with radius 0.5 has outline 4, so 2 + 0.785 = 2.785.
    return std::fabs(a) + perimeter * radius + Maths::PI * radius * radius;
}

Vector2 Shape::Centroid() const
{
    if (count == 1) return v[0];
    if (count == 2) return (v[0] + v[1]) * 0.5f;
    Vector2 c{0, 0};
    float area = 0;
    for (int i = 0; i < count; ++i) {
        float cr = Cross(v[i], v[(i + 1) % count]);
        area += cr;
        c += (v[i] + v[(i + 1) % count]) * cr;
    }
    // `area` holds twice the signed area, hence 3 rather than the usual 6. The sign cancels in the
    // division; a flat outline falls back to its first vertex.
    return std::fabs(area) > 1e-12f ? c / (3 * area) : v[0];
}

float Shape::Inertia() const
{
    // Per unit mass, about the origin: the core's polygon formula, discs for rounded parts.
    float r2 = radius * radius;
    if (count == 1) return 0.5f * r2 + v[0].SqrMagnitude();
    if (count == 2) {
        float len2 = (v[1] - v[0]).SqrMagnitude();
        Vector2 c = Centroid();
        // A thin rod about its midpoint, half r squared for the rounding, then the shift from the
        // midpoint to the origin.
        return len2 / 12.0f + 0.5f * r2 + c.SqrMagnitude();
    }
    float num = 0, den = 0;
    for (int i = 0; i < count; ++i) {
        Vector2 a = v[i], b = v[(i + 1) % count];
        float cr = std::fabs(Cross(a, b));
        num += cr * (Vector2::Dot(a, a) + Vector2::Dot(a, b) + Vector2::Dot(b, b));
        den += cr;
    }
    // Sums the triangles from the origin to each edge. For a 2 x 2 box around the origin num is 32
    // and den is 8, giving 32 / 48 = 0.667, which matches (w² + h²) / 12.
    return den > 1e-12f ? num / (6 * den) + 0.5f * r2 : 0.5f * r2;
}

float Shape::MinExtent() const
{
    // A point or segment has no thickness besides its radius. The lower limit here and below keeps
    // the result above zero even for thin shapes.
    if (count <= 2) return std::max(radius, 1e-3f);
    Vector2 c = Centroid();
    float m = FLT_MAX;
    for (int i = 0; i < count; ++i) m = std::min(m, Vector2::Dot(n[i], v[i] - c));
    return std::max(m + radius, 1e-3f);
}

bool ContainsPoint(const Shape& s, Vector2 p)
{
    if (s.count == 1) return (p - s.v[0]).SqrMagnitude() <= s.radius * s.radius;
    if (s.count >= 3) {
        // A polygon squashed to no area (a collider scaled to 0) has no inside: its edges give
        // no normals to test against.
        float twiceArea = 0;
        for (int i = 0; i < s.count; ++i) twiceArea += Cross(s.v[i], s.v[(i + 1) % s.count]);
        bool inside = std::fabs(twiceArea) > 1e-12f;
        for (int i = 0; i < s.count && inside; ++i)
            if (Vector2::Dot(s.n[i], p - s.v[i]) > 0) inside = false;
        if (inside) return true;
        // Outside a sharp core there is no rounding left to test; otherwise the point may still
        // lie within the radius of an edge.
        if (s.radius <= 0) return false;
    }
    int edges = s.count == 2 ? 1 : s.count;
    for (int i = 0; i < edges; ++i)
        if ((p - ClosestOnSegment(p, s.v[i], s.v[(i + 1) % s.count])).SqrMagnitude() <= s.radius * s.radius)
            return true;
    return false;
}

bool Collide(const Shape& a, const Shape& b, float margin, Manifold& m)
{
    m.count = 0;
    if (a.count == 1 && b.count == 1) return CircleCircle(a.v[0], a.radius, b.v[0], b.radius, margin, m);
    if (b.count == 1) return CircleShape(a, b, margin, m);
    if (a.count == 1) {
        if (!CircleShape(b, a, margin, m)) return false;
        // CircleShape reports the normal towards the circle, which is `a` here. The contact point
        // lies between the surfaces and needs no change.
        m.normal = -m.normal;
        return true;
    }
    // Sharp or overlapping shapes go straight to clipping, as closest points give no direction
    // once cores overlap.
    if ((a.radius <= 0 && b.radius <= 0) || CoresOverlap(a, b)) return ClipPolygons(a, b, margin, m);
    // Rounded shapes apart: the closest points decide, unless parallel faces meet.
    Vector2 pa, pb;
    float d = CoreDistance(a, b, pa, pb);
    if (d - a.radius - b.radius > margin) return false;
    if (ClipPolygons(a, b, margin, m) && m.count == 2) {
        Vector2 dir = d > 1e-6f ? (pb - pa) / d : m.normal;
        // Two clipped points are kept only if the face normal agrees with the closest-point
        // direction to within about 2.6 degrees, so flat faces rest on two contacts. Near a corner
        // the face normal would be off, and the single closest-point contact replaces the clipped
        // result.
        if (Vector2::Dot(dir, m.normal) > 0.999f) return true;
    }
    return CircleCircle(pa, a.radius, pb, b.radius, margin, m);
}

float Separation(const Shape& a, const Shape& b)
{
    const float total = a.radius + b.radius;
    if (CoresOverlap(a, b)) {
        // Penetration estimate: the shallowest face.
        int e;
        float s = -FLT_MAX;
        if (a.count >= 2) s = std::max(s, MaxSeparation(a, b, e));
        if (b.count >= 2) s = std::max(s, MaxSeparation(b, a, e));
        // Two coinciding points have no edges to measure, so their core depth counts as zero.
        if (s == -FLT_MAX) s = 0;
        // Boxes overlapping by 0.3 with radius 0.1 each give -0.3 - 0.2 = -0.5.
        return std::min(s, 0.0f) - total;
    }
    Vector2 pa, pb;
    return CoreDistance(a, b, pa, pb) - total;
}

bool Raycast(const Shape& s, Vector2 origin, Vector2 dir, float maxT, float& tOut, Vector2& normal)
{
    if (ContainsPoint(s, origin)) {
        tOut = 0;
        normal = -dir;
        return true;
    }
    float best = FLT_MAX;
    Vector2 bestN;
    auto circle = [&](Vector2 c, float r) {
        if (r <= 0) return;
        Vector2 m = origin - c;
        // Quadratic for the hit distance with the leading factor left out, which holds only for a
        // unit-length dir. The first root is the entry point; a ray starting outside and heading
        // away is dropped before it.
        float b = Vector2::Dot(m, dir), cc = m.SqrMagnitude() - r * r;
        if (cc > 0 && b > 0) return;
        float disc = b * b - cc;
        if (disc < 0) return;
        float t = -b - std::sqrt(disc);
        if (t >= 0 && t < best) {
            best = t;
            bestN = ((origin + dir * t) - c).Normalized();
        }
    };
    auto segment = [&](Vector2 p, Vector2 q, Vector2 outward, bool twoSided) {
        Vector2 e = q - p;
        float denom = Cross(dir, e);
        if (std::fabs(denom) < 1e-12f) return;
        Vector2 w = p - origin;
        // Solves origin + dir * t = p + e * u; u within 0..1 means the hit lies on the edge.
        // Parallel rays were dropped above because denom is the divisor.
        float t = Cross(w, e) / denom;
        float u = Cross(w, dir) / denom;
        if (t < 0 || u < 0 || u > 1 || t >= best) return;
        Vector2 nrm = outward;
        if (Vector2::Dot(nrm, dir) > 0) {
            // An edge seen from behind is where the ray would leave the shape, so it is skipped. A
            // bare segment can be hit from either side and turns its normal against the ray.
            if (!twoSided) return;
            nrm = -nrm;
        }
        best = t;
        bestN = nrm;
    };
    if (s.count == 1) {
        circle(s.v[0], s.radius);
    } else if (s.radius <= 0) {
        if (s.count == 2) segment(s.v[0], s.v[1], s.n[0], true);
        else
            for (int i = 0; i < s.count; ++i) segment(s.v[i], s.v[(i + 1) % s.count], s.n[i], false);
    } else {
        // A rounded outline is made of discs at the vertices and edges pushed out by the radius.
        // Parts of discs hidden inside the shape do no harm, as a ray from outside meets the
        // outline first and the smallest t wins. A segment uses both its sides here.
        for (int i = 0; i < s.count; ++i) circle(s.v[i], s.radius);
        int edges = s.count == 2 ? 2 : s.count;
        for (int i = 0; i < edges; ++i) {
            Vector2 p = s.v[i], q = s.v[(i + 1) % s.count];
            segment(p + s.n[i] * s.radius, q + s.n[i] * s.radius, s.n[i], false);
        }
    }
    if (best > maxT) return false;
    tOut = best;
    normal = bestN;
    return true;
}

std::vector<Shape> Triangulate(const std::vector<Vector2>& input, float radius)
{
    std::vector<Shape> out;
    std::vector<Vector2> pts;
    // Repeated neighbours, including a last point equal to the first, would form zero-length edges
    // without a direction.
    for (auto& p : input)
        if (pts.empty() || (p - pts.back()).SqrMagnitude() > 1e-12f) pts.push_back(p);
    if (pts.size() > 1 && (pts.front() - pts.back()).SqrMagnitude() <= 1e-12f) pts.pop_back();
    if (pts.size() < 3) return out;
    float area2 = 0;
    for (size_t i = 0; i < pts.size(); ++i) area2 += Cross(pts[i], pts[(i + 1) % pts.size()]);
    // The convexity and ear tests below read a positive cross product as a left turn, which needs
    // anticlockwise order.
    if (area2 < 0) std::reverse(pts.begin(), pts.end());
    if (pts.size() <= 4) {
        // A convex quad or triangle stays whole.
        bool convex = true;
        for (size_t i = 0; i < pts.size(); ++i) {
            Vector2 a = pts[i], b = pts[(i + 1) % pts.size()], c = pts[(i + 2) % pts.size()];
            if (Cross(b - a, c - b) < 0) convex = false;
        }
        if (convex) {
            out.push_back(Shape::Polygon(pts.data(), int(pts.size()), radius));
            return out;
        }
    }
    std::vector<int> idx(pts.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = int(i);
    // The border counts as inside, so a vertex lying on the cut line blocks the ear.
    auto inside = [](Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
        return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    };
    int guard = int(idx.size()) * int(idx.size());
    while (idx.size() > 3 && guard-- > 0) {
        bool cut = false;
        // In the L-shape (0,0) (2,0) (2,1) (1,1) (1,2) (0,2), the corner at (0,0) is refused
        // because (1,1) lies on its cut line. The next corner is clear, so (0,0) (2,0) (2,1) is
        // the first triangle. The search then starts again, since removing a vertex changes its
        // neighbours' corners.
        for (size_t i = 0; i < idx.size(); ++i) {
            int ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            Vector2 a = pts[size_t(ia)], b = pts[size_t(ib)], c = pts[size_t(ic)];
            if (Cross(b - a, c - b) <= 1e-12f) continue; // reflex or flat
            bool empty = true;
            for (int j : idx) {
                if (j == ia || j == ib || j == ic) continue;
                if (inside(pts[size_t(j)], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            Vector2 tri[3] = {a, b, c};
            out.push_back(Shape::Polygon(tri, 3, radius));
            idx.erase(idx.begin() + long(i));
            cut = true;
            break;
        }
        if (!cut) break; // not a simple polygon; keep what was cut
    }
    if (idx.size() == 3) {
        Vector2 tri[3] = {pts[size_t(idx[0])], pts[size_t(idx[1])], pts[size_t(idx[2])]};
        // The last three vertices may lie on one line; such a sliver is left out.
        if (std::fabs(Cross(tri[1] - tri[0], tri[2] - tri[0])) > 1e-12f) out.push_back(Shape::Polygon(tri, 3, radius));
    }
    return out;
}

} // namespace engine::physics2d
