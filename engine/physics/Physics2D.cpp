/*
 * Answers 2D overlap and ray queries, and passes settings, stepping and ignore rules on to the
 * current PhysicsWorld2D, which holds all the state. A query builds a filter and, for overlaps, a
 * probe shape, then visits the world's colliders through ForEachCollider and tests their convex
 * pieces. Overlapping, Cast and GetRayIntersectionAll do that work. The public overloads differ in
 * how the filter is given and in how the result is returned: the single best, a vector, or as many
 * as fit in the caller's span.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Maths.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

using physics2d::Shape;

namespace {
PhysicsWorld2D& World() { return PhysicsWorld2D::Get(); }

// Builds the filter for the overloads that take a mask and a depth range. Triggers follow the
// world's setting here, whereas a filter passed in by the caller decides for itself. Depth
// filtering is turned on once either bound is finite, so a minimum of 0 with no maximum still
// filters.
ContactFilter2D LegacyFilter(int layerMask, float minDepth, float maxDepth)
{
    ContactFilter2D f;
    f.useTriggers = World().settings.queriesHitTriggers;
    f.SetLayerMask(layerMask);
    if (minDepth != -Physics2D::Infinity || maxDepth != Physics2D::Infinity) f.SetDepth(minDepth, maxDepth);
    return f;
}

// Colliders overlapping `probe`, in creation order.
std::vector<Collider2D*> Overlapping(const ContactFilter2D& filter, const Shape& probe, bool pointTest)
{
    std::vector<Collider2D*> out;
    // The bounding boxes reject distant pieces cheaply before the exact test.
    physics2d::Aabb box = probe.Bounds();
    World().ForEachCollider(filter, [&](Collider2D* c, const std::vector<Shape>& shapes) {
        for (const Shape& s : shapes) {
            if (!s.Bounds().Overlaps(box)) continue;
            // A point test reads just the probe's first vertex, so the probe must be a circle
            // centred on the point. For other probes a separation of exactly 0 counts, so shapes
            // that merely touch overlap.
            bool hit = pointTest ? physics2d::ContainsPoint(s, probe.v[0]) : physics2d::Separation(s, probe) <= 0;
            if (hit) {
                out.push_back(c);
                // Leaves this collider's visit, not the whole query, so a collider made of several
                // pieces is listed once.
                return;
            }
        }
    });
    return out;
}

// Picks the one result of the single-collider overloads. The strict comparison keeps the earliest
// in the list when depths are equal; an empty list gives null.
Collider2D* LowestZ(const std::vector<Collider2D*>& list)
{
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (Collider2D* c : list) {
        float z = c->GetTransform()->Position().z;
        if (!best || z < bestZ) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

// Copies as many as fit and returns the number written, not the number found: 5 found with room
// for 3 gives 3. Entries past that number keep their old values.
int Fill(const std::vector<Collider2D*>& found, std::span<Collider2D*> results)
{
    size_t n = std::min(found.size(), results.size());
    std::copy(found.begin(), found.begin() + long(n), results.begin());
    return int(n);
}

// Builds a box turned by an angle in degrees from its two half-axes. Size (2, 4) at 90 degrees
// gives hx = (0, 1) and hy = (-2, 0), a box 4 wide and 2 high. Taking absolute sizes keeps the
// corners in counter-clockwise order even when a size is negative.
Shape BoxProbe(Vector2 center, Vector2 size, float angle)
{
    float r = angle * Maths::Deg2Rad, c = std::cos(r), s = std::sin(r);
    Vector2 hx{c * std::fabs(size.x) * 0.5f, s * std::fabs(size.x) * 0.5f};
    Vector2 hy{-s * std::fabs(size.y) * 0.5f, c * std::fabs(size.y) * 0.5f};
    Vector2 pts[4] = {center - hx - hy, center + hx - hy, center + hx + hy, center - hx + hy};
    return Shape::Polygon(pts, 4, 0);
}

// Accepts any two opposite corners: (3, 0) and (1, 2) become lo = (1, 0) and hi = (3, 2), and the
// corners again run counter-clockwise.
Shape AreaProbe(Vector2 a, Vector2 b)
{
    Vector2 lo = Vector2::Min(a, b), hi = Vector2::Max(a, b);
    Vector2 pts[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    return Shape::Polygon(pts, 4, 0);
}

// Shared by all the ray and line queries. Returns at most one hit for each collider, nearest
// first; the direction may have any length, as it is normalised here. A negative distance hits
// nothing.
std::vector<RaycastHit2D> Cast(Vector2 origin, Vector2 direction, float distance, const ContactFilter2D& filter)
{
    std::vector<RaycastHit2D> hits;
    float len = direction.Magnitude();
    if (distance < 0) return hits;
    if (len < 1e-8f) {
        // A ray without a direction (a camera looking straight down the z axis) is a point: it
        // hits, at distance 0, what holds its origin, when queries may start inside colliders.
        if (!World().settings.queriesStartInColliders) return hits;
        // A line whose start equals its end also arrives here. These hits stay in creation order,
        // as there is no distance to sort by.
        for (Collider2D* c : Overlapping(filter, Shape::Circle(origin, 0), true)) {
            RaycastHit2D hit;
            hit.point = hit.centroid = origin;
            hit.collider = c;
            hit.rigidbody = c->AttachedRigidbody();
            hit.transform = c->GetTransform();
            hits.push_back(hit);
        }
        return hits;
    }
    Vector2 dir = direction / len;
    // Stands in for an unlimited distance so that the shape test works with a finite number.
    float maxT = std::isfinite(distance) ? distance : 1e30f;
    bool startInside = World().settings.queriesStartInColliders;
    World().ForEachCollider(filter, [&](Collider2D* c, const std::vector<Shape>& shapes) {
        bool any = false;
        RaycastHit2D best;
        best.distance = 1e30f;
        for (const Shape& s : shapes) {
            float t;
            Vector2 n;
            if (!physics2d::Raycast(s, origin, dir, maxT, t, n)) continue;
            // Returning rather than continuing drops the collider altogether, even if another of
            // its pieces was already hit farther along the ray.
            if (t == 0 && !startInside) return; // the ray starts inside this collider
            // Keeps the nearest piece, so a ray through several pieces of one collider reports
            // where it first enters.
            if (t < best.distance) {
                best.distance = t;
                best.normal = n;
                any = true;
            }
        }
        if (!any) return;
        best.point = origin + dir * best.distance;
        best.centroid = best.point;
        // The share of the requested distance: a hit at 3 on a ray of 12 gives 0.25. An unlimited
        // ray has no meaningful share and gives 0.
        best.fraction = std::isfinite(distance) && distance > 0 ? best.distance / distance : 0;
        best.collider = c;
        best.rigidbody = c->AttachedRigidbody();
        best.transform = c->GetTransform();
        hits.push_back(best);
    });
    // A stable sort keeps the visiting order among equal distances, so the front hit, which
    // Raycast returns, does not vary between identical queries.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

// The same cut-to-fit rule as Fill, for hits: the nearest ones are kept because the list is
// already sorted.
int FillHits(const std::vector<RaycastHit2D>& found, std::span<RaycastHit2D> results)
{
    size_t n = std::min(found.size(), results.size());
    std::copy(found.begin(), found.begin() + long(n), results.begin());
    return int(n);
}
} // namespace

Vector2 Physics2D::Gravity() { return World().settings.gravity; }
void Physics2D::SetGravity(Vector2 g) { World().settings.gravity = g; }
bool Physics2D::QueriesHitTriggers() { return World().settings.queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool on) { World().settings.queriesHitTriggers = on; }
bool Physics2D::QueriesStartInColliders() { return World().settings.queriesStartInColliders; }
void Physics2D::SetQueriesStartInColliders(bool on) { World().settings.queriesStartInColliders = on; }
bool Physics2D::CallbacksOnDisable() { return World().settings.callbacksOnDisable; }
void Physics2D::SetCallbacksOnDisable(bool on) { World().settings.callbacksOnDisable = on; }
bool Physics2D::AutoSimulation() { return World().settings.autoSimulation; }
void Physics2D::SetAutoSimulation(bool on) { World().settings.autoSimulation = on; }
int Physics2D::VelocityIterations() { return World().settings.velocityIterations; }
// At least one velocity iteration is kept, while position iterations may go down to 0.
void Physics2D::SetVelocityIterations(int n) { World().settings.velocityIterations = std::max(1, n); }
int Physics2D::PositionIterations() { return World().settings.positionIterations; }
void Physics2D::SetPositionIterations(int n) { World().settings.positionIterations = std::max(0, n); }
float Physics2D::DefaultContactOffset() { return World().settings.contactOffset; }

bool Physics2D::Simulate(float step)
{
    // Written as a negation so that NaN is refused along with zero and negative steps.
    if (!(step > 0)) return false;
    World().Step(step);
    return true;
}

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) { World().SetIgnore(a, b, ignore); }
bool Physics2D::GetIgnoreCollision(Collider2D* a, Collider2D* b) { return World().GetIgnore(a, b); }
void Physics2D::IgnoreLayerCollision(int l1, int l2, bool ignore) { World().SetIgnoreLayers(l1, l2, ignore); }
bool Physics2D::GetIgnoreLayerCollision(int l1, int l2) { return World().GetIgnoreLayers(l1, l2); }
bool Physics2D::IsTouching(const Collider2D* a, const Collider2D* b) { return World().IsTouching(a, b); }

// ---- points ----

Collider2D* Physics2D::OverlapPoint(Vector2 p, int mask, float minD, float maxD)
{
    // The zero radius only carries the point to Overlapping, which tests containment in this mode.
    return LowestZ(Overlapping(LegacyFilter(mask, minD, maxD), Shape::Circle(p, 0), true));
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 p, int mask, float minD, float maxD)
{
    return Overlapping(LegacyFilter(mask, minD, maxD), Shape::Circle(p, 0), true);
}
int Physics2D::OverlapPointNonAlloc(Vector2 p, std::span<Collider2D*> results, int mask, float minD, float maxD)
{
    return Fill(OverlapPointAll(p, mask, minD, maxD), results);
}
int Physics2D::OverlapPoint(Vector2 p, const ContactFilter2D& filter, std::span<Collider2D*> results)
{
    return Fill(Overlapping(filter, Shape::Circle(p, 0), true), results);
}
int Physics2D::OverlapPoint(Vector2 p, const ContactFilter2D& filter, std::vector<Collider2D*>& results)
{
    // Replaces whatever the caller's vector held, so results do not build up over repeated calls.
    results = Overlapping(filter, Shape::Circle(p, 0), true);
    return int(results.size());
}

// ---- circles ----

Collider2D* Physics2D::OverlapCircle(Vector2 c, float r, int mask, float minD, float maxD)
{
    // A negative radius is treated as 0. Unlike OverlapPoint, this still goes through the
    // separation test.
    return LowestZ(Overlapping(LegacyFilter(mask, minD, maxD), Shape::Circle(c, std::max(0.0f, r)), false));
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 c, float r, int mask, float minD, float maxD)
{
    return Overlapping(LegacyFilter(mask, minD, maxD), Shape::Circle(c, std::max(0.0f, r)), false);
}
int Physics2D::OverlapCircleNonAlloc(Vector2 c, float r, std::span<Collider2D*> results, int mask, float minD,
                                     float maxD)
{
    return Fill(OverlapCircleAll(c, r, mask, minD, maxD), results);
}
int Physics2D::OverlapCircle(Vector2 c, float r, const ContactFilter2D& filter, std::span<Collider2D*> results)
{
    return Fill(Overlapping(filter, Shape::Circle(c, std::max(0.0f, r)), false), results);
}
int Physics2D::OverlapCircle(Vector2 c, float r, const ContactFilter2D& filter, std::vector<Collider2D*>& results)
{
    results = Overlapping(filter, Shape::Circle(c, std::max(0.0f, r)), false);
    return int(results.size());
}

// ---- boxes ----

Collider2D* Physics2D::OverlapBox(Vector2 p, Vector2 size, float angle, int mask, float minD, float maxD)
{
    // Among the overlapping colliders the one with the lowest z is returned, not the one closest
    // to the box's centre.
    return LowestZ(Overlapping(LegacyFilter(mask, minD, maxD), BoxProbe(p, size, angle), false));
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 p, Vector2 size, float angle, int mask, float minD, float maxD)
{
    return Overlapping(LegacyFilter(mask, minD, maxD), BoxProbe(p, size, angle), false);
}
int Physics2D::OverlapBoxNonAlloc(Vector2 p, Vector2 size, float angle, std::span<Collider2D*> results, int mask,
                                  float minD, float maxD)
{
    return Fill(OverlapBoxAll(p, size, angle, mask, minD, maxD), results);
}
int Physics2D::OverlapBox(Vector2 p, Vector2 size, float angle, const ContactFilter2D& filter,
                          std::span<Collider2D*> results)
{
    return Fill(Overlapping(filter, BoxProbe(p, size, angle), false), results);
}
int Physics2D::OverlapBox(Vector2 p, Vector2 size, float angle, const ContactFilter2D& filter,
                          std::vector<Collider2D*>& results)
{
    results = Overlapping(filter, BoxProbe(p, size, angle), false);
    return int(results.size());
}

// ---- areas ----

Collider2D* Physics2D::OverlapArea(Vector2 a, Vector2 b, int mask, float minD, float maxD)
{
    return LowestZ(Overlapping(LegacyFilter(mask, minD, maxD), AreaProbe(a, b), false));
}
std::vector<Collider2D*> Physics2D::OverlapAreaAll(Vector2 a, Vector2 b, int mask, float minD, float maxD)
{
    return Overlapping(LegacyFilter(mask, minD, maxD), AreaProbe(a, b), false);
}
int Physics2D::OverlapAreaNonAlloc(Vector2 a, Vector2 b, std::span<Collider2D*> results, int mask, float minD,
                                   float maxD)
{
    return Fill(OverlapAreaAll(a, b, mask, minD, maxD), results);
}
int Physics2D::OverlapArea(Vector2 a, Vector2 b, const ContactFilter2D& filter, std::span<Collider2D*> results)
{
    // The filter is used as given, so the world's trigger setting has no say here.
    return Fill(Overlapping(filter, AreaProbe(a, b), false), results);
}
int Physics2D::OverlapArea(Vector2 a, Vector2 b, const ContactFilter2D& filter, std::vector<Collider2D*>& results)
{
    results = Overlapping(filter, AreaProbe(a, b), false);
    return int(results.size());
}

// ---- rays ----

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int mask, float minD, float maxD)
{
    auto hits = Cast(origin, direction, distance, LegacyFilter(mask, minD, maxD));
    // A miss is a default-constructed hit.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}
std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int mask, float minD,
                                                float maxD)
{
    return Cast(origin, direction, distance, LegacyFilter(mask, minD, maxD));
}
int Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance,
                               int mask, float minD, float maxD)
{
    return FillHits(Cast(origin, direction, distance, LegacyFilter(mask, minD, maxD)), results);
}
int Physics2D::Raycast(Vector2 origin, Vector2 direction, const ContactFilter2D& filter, std::span<RaycastHit2D> results,
                       float distance)
{
    // The caller's filter replaces the world's trigger setting, but whether a ray may start inside
    // a collider is still decided by the world.
    return FillHits(Cast(origin, direction, distance, filter), results);
}
int Physics2D::Raycast(Vector2 origin, Vector2 direction, const ContactFilter2D& filter,
                       std::vector<RaycastHit2D>& results, float distance)
{
    results = Cast(origin, direction, distance, filter);
    return int(results.size());
}
RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, int mask)
{
    // The segment's length is the distance, so the hit's fraction runs from 0 at the start to 1 at
    // the end. From (0, 0) to (6, 8) the distance is 10, and a hit at 5 has fraction 0.5.
    return Raycast(start, end - start, (end - start).Magnitude(), mask);
}
std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, int mask)
{
    return RaycastAll(start, end - start, (end - start).Magnitude(), mask);
}

// Treats each collider as a flat figure in the plane of its transform's z: the 3D ray is brought
// to that plane and the point where it crosses is tested against the pieces. A ray may therefore
// hit colliders at different depths, sorted by where it crosses them.
std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int mask)
{
    std::vector<RaycastHit2D> hits;
    ContactFilter2D filter = LegacyFilter(mask, -Infinity, Infinity);
    World().ForEachCollider(filter, [&](Collider2D* c, const std::vector<Shape>& shapes) {
        float z = c->GetTransform()->Position().z;
        float t;
        // A ray parallel to the plane never crosses it. It counts only when it already lies in the
        // plane, and then just its origin is tested.
        if (std::fabs(ray.direction.z) < 1e-8f) {
            if (std::fabs(ray.origin.z - z) > 1e-5f) return;
            t = 0;
        } else {
            // From z = -10 with direction z = 1, a collider at z = 2 is crossed at t = 12. This is
            // a true distance when the ray's direction has unit length.
            t = (z - ray.origin.z) / ray.direction.z;
        }
        // Drops planes behind the ray's origin or beyond its reach.
        if (t < 0 || t > distance) return;
        Vector3 p = ray.GetPoint(t);
        for (const Shape& s : shapes)
            if (physics2d::ContainsPoint(s, {p.x, p.y})) {
                RaycastHit2D hit;
                hit.point = {p.x, p.y};
                hit.centroid = hit.point;
                // The reversed ray direction without its z, so it is zero for a ray straight along
                // z.
                hit.normal = {-ray.direction.x, -ray.direction.y};
                hit.distance = t;
                hit.fraction = std::isfinite(distance) && distance > 0 ? t / distance : 0;
                hit.collider = c;
                hit.rigidbody = c->AttachedRigidbody();
                hit.transform = c->GetTransform();
                hits.push_back(hit);
                // One containing piece is enough; going on would report the collider again where
                // its pieces overlap.
                return;
            }
    });
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int mask)
{
    auto hits = GetRayIntersectionAll(ray, distance, mask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

} // namespace engine
