/*
 * Keeps the list of 3D colliders of the current engine and uses it for ray casts and for overlap
 * calls between trigger boxes. Colliders join the list in their constructor and leave it in their
 * destructor, so list order is creation order. In each fixed step the usable boxes are paired up
 * and tested, while a ray cast filters the list, asks the remaining colliders for their own hit
 * and sorts the hits by distance. The list and the trigger setting are shared through one World3D
 * service of the engine.
 */
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/MouseEventSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
void StepTriggers(const std::vector<Collider*>& colliders);

// The callback captures this, so the object must stay at one address and must unregister before it
// goes away. That is why copying is deleted and the destructor removes the callback.
struct World3D {
    explicit World3D(Engine& engine) : engine(engine)
    {
        callback = engine.AddPhaseCallback(FramePhase::FixedUpdate, [this] { StepTriggers(colliders); });
    }
    ~World3D() { engine.RemovePhaseCallback(callback); }
    World3D(const World3D&) = delete;
    World3D& operator=(const World3D&) = delete;

    Engine& engine;
    int callback = 0;
    std::vector<Collider*> colliders;
    bool queriesHitTriggers = true;
};
World3D& World3DState() { return Engine::Current().Service<World3D>(); }

// Tells every trigger handler of `self`'s object about `other`.
void DeliverStay(Collider* self, Collider* other)
{
    // The components are collected as references before the first call, because a handler may add
    // or remove components and so change the list being walked.
    std::vector<Ref<Component>> targets;
    for (auto& c : self->GetSceneObject()->Components()) targets.emplace_back(c.get());
    Ref<Collider> otherAlive = other;
    for (auto& ref : targets) {
        auto* handler = dynamic_cast<ITriggerHandler*>(ref.Get());
        // Checked again for each target, since an earlier handler in this loop may have destroyed
        // the other collider.
        if (!handler || !otherAlive) continue;
        // The name is copied before the call, because the handler may destroy its own component
        // and then throw.
        const std::string name = ref->Name();
        try {
            handler->OnTriggerStay(otherAlive.Get());
        } catch (const std::exception& e) {
            Log::Error("Exception in OnTriggerStay of " + name + ": " + e.what());
        }
    }
}

bool Usable(const Collider* c) { return c && c->IsActiveAndEnabled() && !c->IsDestroying(); }

// Each pair of overlapping boxes of which one is a trigger, once per fixed step.
void StepTriggers(const std::vector<Collider*>& colliders)
{
    // Works on references gathered up front, so handlers may create or destroy colliders during
    // the loops. A box created by a handler joins in the next step.
    std::vector<Ref<BoxCollider>> boxes;
    for (Collider* c : colliders)
        if (auto* box = dynamic_cast<BoxCollider*>(c); box && Usable(box)) boxes.emplace_back(box);
    // Starting j at i + 1 gives each pair one visit: three boxes yield (0,1), (0,2) and (1,2).
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            BoxCollider* a = boxes[i].Get();
            BoxCollider* b = boxes[j].Get();
            // A handler may have moved, switched off or destroyed either box.
            if (!Usable(a) || !Usable(b) || !(a->IsTrigger() || b->IsTrigger())) continue;
            if (a->GetSceneObject() == b->GetSceneObject() || !a->Overlaps(*b)) continue;
            DeliverStay(a, b);
            // Read again: the first handler may have destroyed either box.
            a = boxes[i].Get();
            b = boxes[j].Get();
            if (Usable(a) && Usable(b)) DeliverStay(b, a);
        }
}

// Decides whether a query may see a collider: it must be active, on a layer in the mask and, if it
// is a trigger, allowed by the trigger rule. Layer 5, for example, needs bit 32 in the mask. The
// global setting is looked up only for a trigger queried with UseGlobal.
bool Wanted(const Collider& c, int layerMask, QueryTriggerInteraction triggers)
{
    if (!c.IsActiveAndEnabled() || c.IsDestroying()) return false;
    if (!(layerMask & (1 << (c.GetSceneObject()->Layer() & 31)))) return false;
    if (c.IsTrigger()) {
        if (triggers == QueryTriggerInteraction::Ignore) return false;
        if (triggers == QueryTriggerInteraction::UseGlobal && !World3DState().queriesHitTriggers) return false;
    }
    return true;
}
} // namespace

Collider::Collider()
{
    World3DState().colliders.push_back(this);
    // Called for its effect alone; the returned value is not used.
    MouseEventSystem::Get();
}

Collider::~Collider()
{
    // A collider may outlive the current engine. Then there is no list to leave, and asking for
    // the service would need an engine.
    if (!Engine::HasCurrent()) return;
    auto& list = World3DState().colliders;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::shared_ptr<Mesh> MeshCollider::SharedMesh() const
{
    // A mesh set on the collider itself wins; otherwise the mesh filter on the same object
    // supplies it, and without a filter the result is null.
    if (_mesh) return _mesh;
    auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh() : nullptr;
}

Bounds MeshCollider::GetBounds() const
{
    auto mesh = SharedMesh();
    Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    if (!mesh || mesh->vertices.empty()) return Bounds(GetTransform()->Position(), Vector3::Zero());
    // The box starts at the first vertex instead of at the origin, which would otherwise be
    // included even when the mesh lies far from it. Transforming each vertex keeps the box tight
    // under rotation, at a cost that grows with the vertex count.
    Bounds b(m.MultiplyPoint(mesh->vertices[0]), Vector3::Zero());
    for (auto& v : mesh->vertices) b.Encapsulate(m.MultiplyPoint(v));
    return b;
}

// Tests each triangle in world space and keeps the nearest front-face hit. The hit may be written
// several times on the way; collider and transform are filled in only at the end, so on a false
// result the caller's hit stays as it was.
bool MeshCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const
{
    auto mesh = SharedMesh();
    if (!mesh || !mesh->IsValid()) return false;
    Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    // A mirrored transform turns the winding around; front faces stay front faces.
    Vector3 ax = m.MultiplyVector({1, 0, 0}), ay = m.MultiplyVector({0, 1, 0}), az = m.MultiplyVector({0, 0, 1});
    // The three transformed axes have a negative triple product when the transform mirrors, for
    // example with a scale of (-1, 1, 1).
    bool mirrored = Vector3::Dot(Vector3::Cross(ax, ay), az) < 0;
    float best = maxDistance;
    bool found = false;
    const auto& tris = mesh->triangles;
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        int i0 = tris[t], i1 = tris[t + 1], i2 = tris[t + 2];
        Vector3 p0 = m.MultiplyPoint(mesh->vertices[size_t(i0)]);
        Vector3 p1 = m.MultiplyPoint(mesh->vertices[size_t(i1)]);
        Vector3 p2 = m.MultiplyPoint(mesh->vertices[size_t(i2)]);
        Vector3 e1 = p1 - p0, e2 = p2 - p0;
        // Clockwise seen from the front (left-handed): this normal faces the viewer.
        Vector3 n = Vector3::Cross(e1, e2);
        if (mirrored) n = -n;
        // A normal that does not point against the ray means a back face or an edge-on triangle,
        // so a ray from inside a closed mesh passes out through it.
        if (Vector3::Dot(n, ray.direction) >= 0) continue;
        // Möller-Trumbore.
        Vector3 pv = Vector3::Cross(ray.direction, e2);
        float det = Vector3::Dot(e1, pv);
        // A determinant this close to zero means the ray is nearly parallel to the triangle, and
        // dividing by it would give useless values.
        if (std::fabs(det) < 1e-12f) continue;
        float inv = 1.0f / det;
        Vector3 tv = ray.origin - p0;
        float u = Vector3::Dot(tv, pv) * inv;
        if (u < 0 || u > 1) continue;
        Vector3 qv = Vector3::Cross(tv, e1);
        float v = Vector3::Dot(ray.direction, qv) * inv;
        if (v < 0 || u + v > 1) continue;
        float d = Vector3::Dot(e2, qv) * inv;
        // Since best shrinks with each hit, only nearer or equally near triangles get past this
        // line. d counts in lengths of ray.direction, so it is a world distance only for a unit
        // direction.
        if (d < 0 || d > best) continue;
        best = d;
        found = true;
        hit.distance = d;
        hit.point = ray.GetPoint(d);
        hit.normal = n.Normalized();
        // The weights belong to corners i0, i1 and i2 in that order and add up to 1: u = 0.25 and
        // v = 0.5 give (0.25, 0.25, 0.5). The texture coordinate below blends with the same
        // weights.
        hit.barycentricCoordinate = {1 - u - v, u, v};
        hit.triangleIndex = int(t / 3);
        if (!mesh->uv.empty()) {
            Vector2 uv0 = mesh->uv[size_t(i0)], uv1 = mesh->uv[size_t(i1)], uv2 = mesh->uv[size_t(i2)];
            hit.textureCoord = uv0 * (1 - u - v) + uv1 * u + uv2 * v;
        } else {
            hit.textureCoord = {};
        }
    }
    if (found) {
        hit.collider = const_cast<MeshCollider*>(this);
        hit.transform = GetTransform();
    }
    return found;
}

bool Physics::QueriesHitTriggers() { return World3DState().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool on) { World3DState().queriesHitTriggers = on; }

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers)
{
    std::vector<RaycastHit> hits;
    auto list = World3DState().colliders;
    for (Collider* c : list) {
        if (!Wanted(*c, layerMask, triggers)) continue;
        RaycastHit hit;
        if (c->Raycast(ray, hit, maxDistance)) hits.push_back(hit);
    }
    // The stable sort leaves colliders hit at equal distance in creation order, which makes the
    // front hit of the single-result form repeatable.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers)
{
    auto hits = RaycastAll(ray, maxDistance, layerMask, triggers);
    if (hits.empty()) {
        hit = RaycastHit{};
        return false;
    }
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask)
{
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask);
}

} // namespace engine
