/*
 * Turns each kind of 2D collider into physics2d shapes and answers bounds and point queries from
 * them. A subclass supplies its pieces in the object's space through LocalShapes(), WorldShapes()
 * carries them into the world, and the result is rebuilt at each call. Colliders join the shared
 * PhysicsWorld2D when constructed and leave it when destroyed, and the touching queries are passed
 * on to that world.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/MouseEventSystem.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

using physics2d::Shape;

Collider2D::Collider2D()
{
    PhysicsWorld2D::Get().Add(this);
    MouseEventSystem::Get();
}

Collider2D::~Collider2D()
{
    // A collider can be destroyed when no engine is current any more; then there is no world to
    // leave.
    if (Engine::HasCurrent()) PhysicsWorld2D::Get().Remove(this);
}

void Collider2D::OnDisable()
{
    if (Engine::HasCurrent()) PhysicsWorld2D::Get().ColliderDisabled(this);
}

float Collider2D::Friction() const { return _material ? _material->friction : 0.4f; }
float Collider2D::Bounciness() const { return _material ? _material->bounciness : 0.0f; }

// The nearest body on this object or its ancestors, or null if that body is not usable; the search
// does not go on to a body further up.
Rigidbody2D* Collider2D::AttachedRigidbody() const
{
    if (!GetSceneObject()) return nullptr;
    auto* rb = GetComponentInParent<Rigidbody2D>();
    return rb && rb->IsUsable() ? rb : nullptr;
}

bool Collider2D::IsUsable() const
{
    if (!IsActiveAndEnabled() || IsDestroying()) return false;
    // A collider under a body that is switched off from simulation takes no part either.
    auto* rb = GetComponentInParent<Rigidbody2D>();
    return !rb || rb->Simulated();
}

void Collider2D::WorldShapes(std::vector<Shape>& out) const
{
    std::vector<Shape> local;
    LocalShapes(local);
    Transform* t = GetTransform();
    Matrix4x4 m = t->LocalToWorldMatrix();
    Vector3 s = t->LossyScale();
    float rscale = std::max(std::fabs(s.x), std::fabs(s.y));
    // Each piece is a copy, moved point by point and then closed with Finish(), which has to come
    // after the points and radius have changed. A radius cannot stretch unevenly, so it takes the
    // larger scale: under scale (2, -3) a radius of 0.5 becomes 1.5.
    for (Shape piece : local) {
        for (int i = 0; i < piece.count; ++i) {
            Vector3 w = m.MultiplyPoint(Vector3(piece.v[i].x, piece.v[i].y, 0));
            piece.v[i] = {w.x, w.y};
        }
        piece.radius *= rscale;
        piece.Finish();
        out.push_back(piece);
    }
}

Bounds Collider2D::GetBounds() const
{
    std::vector<Shape> shapes;
    WorldShapes(shapes);
    float z = GetTransform()->Position().z;
    // A collider without shapes, such as an edge with fewer than two points, gets an empty box at
    // its position. The return also guards the read of shapes[0] below.
    if (shapes.empty()) return Bounds(GetTransform()->Position(), Vector3::Zero());
    physics2d::Aabb box = shapes[0].Bounds();
    for (auto& s : shapes) {
        auto b = s.Bounds();
        box.min = Vector2::Min(box.min, b.min);
        box.max = Vector2::Max(box.max, b.max);
    }
    return Bounds::MinMax({box.min.x, box.min.y, z}, {box.max.x, box.max.y, z});
}

bool Collider2D::OverlapPoint(Vector2 point) const
{
    std::vector<Shape> shapes;
    WorldShapes(shapes);
    for (auto& s : shapes)
        if (physics2d::ContainsPoint(s, point)) return true;
    return false;
}

bool Collider2D::IsTouching(const Collider2D* other) const
{
    return Engine::HasCurrent() && PhysicsWorld2D::Get().IsTouching(this, other);
}

bool Collider2D::IsTouchingLayers(int layerMask) const
{
    return Engine::HasCurrent() && PhysicsWorld2D::Get().IsTouchingAny(this, layerMask);
}

bool ContactFilter2D::Accepts(const Collider2D& c) const
{
    if (!useTriggers && c.IsTrigger()) return false;
    // Masking the layer with 31 keeps the shift within the bits of an int.
    if (useLayerMask && !(layerMask.value & (1 << (c.GetSceneObject()->Layer() & 31)))) return false;
    if (useDepth) {
        float z = c.GetTransform()->Position().z;
        if (z < minDepth || z > maxDepth) return false;
    }
    return true;
}

// ---- shapes ----------------------------------------------------------------------------------

void BoxCollider2D::LocalShapes(std::vector<Shape>& out) const
{
    // A negative size counts as its absolute value, so the corners keep the same winding order.
    Vector2 h{std::fabs(_size.x) * 0.5f, std::fabs(_size.y) * 0.5f};
    Vector2 pts[4] = {_offset + Vector2{-h.x, -h.y}, _offset + Vector2{h.x, -h.y}, _offset + Vector2{h.x, h.y},
                      _offset + Vector2{-h.x, h.y}};
    out.push_back(Shape::Polygon(pts, 4, std::max(0.0f, _edgeRadius)));
}

void CircleCollider2D::LocalShapes(std::vector<Shape>& out) const
{
    out.push_back(Shape::Circle(_offset, std::max(0.0f, _radius)));
}

void CapsuleCollider2D::LocalShapes(std::vector<Shape>& out) const
{
    // The radius is half the width across the long axis, and the segment covers what the two round
    // ends leave. A vertical size of (0.5, 1) gives radius 0.25 and a segment from -0.25 to 0.25,
    // 1 high in all. If the size is no longer than it is wide, say (2, 1), no segment is left and
    // a circle of radius 1 stands in.
    float w = std::fabs(_size.x), h = std::fabs(_size.y);
    if (_direction == CapsuleDirection2D::Vertical) {
        float r = w * 0.5f, half = std::max(0.0f, h * 0.5f - r);
        if (half <= 0) out.push_back(Shape::Circle(_offset, std::max(r, h * 0.5f)));
        else out.push_back(Shape::Segment(_offset + Vector2{0, -half}, _offset + Vector2{0, half}, r));
    } else {
        float r = h * 0.5f, half = std::max(0.0f, w * 0.5f - r);
        if (half <= 0) out.push_back(Shape::Circle(_offset, std::max(r, w * 0.5f)));
        else out.push_back(Shape::Segment(_offset + Vector2{-half, 0}, _offset + Vector2{half, 0}, r));
    }
}

PolygonCollider2D::PolygonCollider2D()
{
    _paths = {{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
}

void PolygonCollider2D::SetPathCount(int count)
{
    _paths.resize(size_t(std::max(0, count)));
    _dirty = true;
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const
{
    return index >= 0 && index < int(_paths.size()) ? _paths[size_t(index)] : std::vector<Vector2>{};
}

void PolygonCollider2D::SetPath(int index, const std::vector<Vector2>& points)
{
    if (index < 0) return;
    // Setting a path past the end grows the list; any paths skipped over stay empty.
    if (index >= int(_paths.size())) _paths.resize(size_t(index) + 1);
    _paths[size_t(index)] = points;
    _dirty = true;
}

int PolygonCollider2D::TotalPointCount() const
{
    int n = 0;
    for (auto& p : _paths) n += int(p.size());
    return n;
}

void PolygonCollider2D::LocalShapes(std::vector<Shape>& out) const
{
    // Triangulating is kept for when the paths have changed, so code that edits _paths must set
    // _dirty or the old triangles stay in use.
    if (_dirty) {
        _triangles.clear();
        for (auto& path : _paths) {
            auto tris = physics2d::Triangulate(path, 0);
            _triangles.insert(_triangles.end(), tris.begin(), tris.end());
        }
        _dirty = false;
    }
    // The offset goes onto copies, leaving the cached triangles free of it, so it neither adds up
    // over calls nor calls for a new triangulation.
    for (Shape s : _triangles) {
        for (int i = 0; i < s.count; ++i) s.v[i] += _offset;
        out.push_back(s);
    }
}

void EdgeCollider2D::LocalShapes(std::vector<Shape>& out) const
{
    // Neighbouring points are joined in an open chain, so 4 points give 3 segments. Writing the
    // test as i + 1 < size avoids the unsigned wrap that size - 1 would have on an empty list.
    for (size_t i = 0; i + 1 < _points.size(); ++i)
        out.push_back(Shape::Segment(_points[i] + _offset, _points[i + 1] + _offset, std::max(0.0f, _edgeRadius)));
}

} // namespace engine
