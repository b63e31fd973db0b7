/*
 * Simulates the 2D bodies in fixed steps and tells components which colliders began, kept or
 * stopped touching. Step copies bodies and collider pieces into local arrays, applies forces, then
 * in sub-steps finds contacts, solves velocities, moves the bodies and pushes overlaps apart.
 * Afterwards it writes the poses back, collects the touching pairs at the final poses and hands
 * them to Dispatch, which compares them with the pairs of the step before. Those pairs stay in
 * _touching, which also answers the IsTouching queries between steps, so callbacks run last and
 * may change the world.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Maths.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <exception>
#include <unordered_map>

namespace engine {

using physics2d::Aabb;
using physics2d::Manifold;
using physics2d::Shape;

namespace {
// Overlap left alone by the position pass. Resting bodies keep a sliver of contact instead of
// being pushed apart and falling back again.
constexpr float kLinearSlop = 0.005f;
// Share of the excess overlap removed per correction. An overlap of 0.105 is 0.1 beyond the slop,
// so one correction removes 0.02.
constexpr float kBaumgarte = 0.2f;
// Largest correction at one contact point in one pass, so deep overlaps resolve over several
// passes instead of in one jump.
constexpr float kMaxCorrection = 0.2f;
// Contacts that close at this speed or slower do not bounce, which lets a bouncy body come to
// rest.
constexpr float kBounceThreshold = 1.0f;
constexpr float kSleepLinear = 0.01f;
// In radians per second, like the spin it is compared with.
constexpr float kSleepAngular = 2.0f * Maths::Deg2Rad;
constexpr float kTimeToSleep = 0.5f;
// Limits the cost of very fast bodies. Past this count a piece may move more than half its size in
// one sub-step.
constexpr int kMaxSubsteps = 32;

inline float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
// Velocity of a point at arm r on a body spinning at w radians per second: w = 2 and r = (1, 0)
// give (0, 2).
inline Vector2 Cross(float w, Vector2 r) { return {-w * r.y, w * r.x}; }
inline Vector2 Rot(Vector2 v, float c, float s) { return {c * v.x - s * v.y, s * v.x + c * v.y}; }

// Turns a body-frame shape about the body's origin and then shifts it. Normals are directions, so
// they are turned but not shifted.
Shape Transformed(const Shape& local, Vector2 origin, float angle)
{
    Shape w = local;
    float c = std::cos(angle), s = std::sin(angle);
    for (int i = 0; i < w.count; ++i) w.v[i] = Rot(local.v[i], c, s) + origin;
    for (int i = 0; i < w.count; ++i) w.n[i] = Rot(local.n[i], c, s);
    return w;
}

// Calls one handler method on the components of the collider's object and then of its body's
// object, when that is a different one. Targets are collected as references first, because a
// handler may destroy components or change the lists. An exception is logged and the next handler
// still gets its call.
template <class Handler, class Call>
void Deliver(Collider2D* self, Call&& call, const char* what)
{
    if (!self || !self->IsAlive()) return;
    SceneObject* obj = self->GetSceneObject();
    Rigidbody2D* rb = self->AttachedRigidbody();
    SceneObject* bodyGo = rb ? rb->GetSceneObject() : nullptr;
    std::vector<Ref<Component>> targets;
    for (auto& c : obj->Components()) targets.emplace_back(c.get());
    if (bodyGo && bodyGo != obj)
        for (auto& c : bodyGo->Components()) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.Get();
        if (!c) continue;
        auto* h = dynamic_cast<Handler*>(c);
        if (!h) continue;
        try {
            call(h);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in ") + what + " of " + c->Name() + ": " + e.what());
        } catch (...) {
            Log::Error(std::string("Exception in ") + what + " of " + c->Name());
        }
    }
}
} // namespace

// Working copy of one rigid body for the length of a step. Angles are in radians here and in
// degrees on the Rigidbody2D, so values are converted on the way in and out. The solver moves com
// and angle; origin follows from them.
struct PhysicsWorld2D::BodyState {
    Rigidbody2D* rb = nullptr;
    bool dynamic = false;
    bool awake = true;
    Vector2 origin;
    float angle = 0; // radians
    // Centre of mass in the body's frame; com is the same point in the world.
    Vector2 localCenter;
    Vector2 com;
    Vector2 v;
    float w = 0;
    // Inverse mass is kept per axis so that freezing one axis can set it to 0, which acts like
    // infinite mass in that direction only. Bodies that are not dynamic keep zeros.
    float invMassX = 0, invMassY = 0, invI = 0;
    // Smallest extent among the solid pieces. It stays at FLT_MAX for a body without solid pieces,
    // which the sub-step count then passes over.
    float minExtent = FLT_MAX;
    // Taken from the corners of the pieces' local boxes, measured from the body origin. Multiplied
    // by the spin it gives the speed that turning adds in the travel estimates.
    float maxRadius = 0;
    bool moved = false;       // a MovePosition/MoveRotation this step
    Vector2 keptV;            // velocity to restore after such a move
    float keptW = 0;
    bool keepV = false, keepW = false;

    // An awake dynamic body counts as moving even at zero velocity; a body of another type counts
    // only while it has some velocity.
    bool Moves() const { return (dynamic && awake) || (!dynamic && (v.SqrMagnitude() > 0 || w != 0)); }
    // Has to follow each change of com or angle, since shapes are placed from origin.
    void SyncOrigin() { origin = com - Rot(localCenter, std::cos(angle), std::sin(angle)); }
};

// One convex piece of a collider, with the collider's settings copied for the step. A collider may
// supply several pieces, so results per collider have to be merged later.
struct PhysicsWorld2D::ShapeEntry {
    Collider2D* collider = nullptr;
    // Index into the bodies array; -1 marks a piece that does not move during the step.
    int body = -1;
    Shape local; // in the body's frame (world for static pieces)
    Shape world;
    Aabb box;
    bool trigger = false;
    int layer = 0;
    float friction = 0.4f;
    float bounce = 0;
};

// Contact between two solid pieces during one sub-step, with up to two points. The normal runs
// from piece a to piece b.
struct PhysicsWorld2D::Constraint {
    int a = -1, b = -1; // shape entries
    int ba = -1, bb = -1; // bodies (-1 static)
    Vector2 normal;
    int count = 0;
    struct Point {
        Vector2 rA, rB;
        float normalMass = 0, tangentMass = 0;
        // Totals gathered over the velocity iterations. The solver limits these totals instead of
        // the single changes, so a later pass can take back part of what an earlier one applied.
        float normalImpulse = 0, tangentImpulse = 0;
        float bias = 0;        // target normal speed (bounce or speculative approach)
        float separation = 0;
        Vector2 point;
    } points[2];
    float friction = 0;
    float restitution = 0;
};

PhysicsWorld2D::PhysicsWorld2D(Engine& engine) : _engine(engine)
{
    _callback = engine.AddPhaseCallback(FramePhase::FixedUpdate, [this] {
        // The setting is read at each fixed step, so switching it takes effect without registering
        // again.
        if (settings.autoSimulation) Step(Time::FixedDeltaTime());
    });
}

PhysicsWorld2D::~PhysicsWorld2D() { _engine.RemovePhaseCallback(_callback); }

PhysicsWorld2D& PhysicsWorld2D::Get() { return Engine::Current().Service<PhysicsWorld2D>(); }

// Forgets a collider and its touching pairs without sending exit calls. The instance ids are
// compared as well as the references, because a reference to a collider that is going away may no
// longer resolve.
void PhysicsWorld2D::Remove(Collider2D* c)
{
    _colliders.erase(std::remove(_colliders.begin(), _colliders.end(), c), _colliders.end());
    for (auto it = _touching.begin(); it != _touching.end();) {
        if (it->second.a.Get() == c || it->second.b.Get() == c || it->first.first == c->GetInstanceID() ||
            it->first.second == c->GetInstanceID())
            it = _touching.erase(it);
        else
            ++it;
    }
}

void PhysicsWorld2D::Remove(Rigidbody2D* b) { _bodies.erase(std::remove(_bodies.begin(), _bodies.end(), b), _bodies.end()); }

bool PhysicsWorld2D::IsTouching(const Collider2D* a, const Collider2D* b) const
{
    if (!a || !b) return false;
    int ia = a->GetInstanceID(), ib = b->GetInstanceID();
    // Pairs are stored with the smaller id first, so the argument order does not matter: ids 9 and
    // 4 are looked up as (4, 9). The answer reflects the last finished step, not transforms
    // changed since, and covers trigger pairs too.
    return _touching.count({std::min(ia, ib), std::max(ia, ib)}) > 0;
}

bool PhysicsWorld2D::IsTouchingAny(const Collider2D* a, int layerMask) const
{
    for (auto& [key, t] : _touching) {
        // Picks the partner of a in this pair, or null when a is not part of it.
        Collider2D* other = t.a.Get() == a ? t.b.Get() : (t.b.Get() == a ? t.a.Get() : nullptr);
        if (other && (layerMask & (1 << (other->GetSceneObject()->Layer() & 31)))) return true;
    }
    return false;
}

bool PhysicsWorld2D::IsTouching(const Rigidbody2D* body, const Collider2D* c) const
{
    for (auto& [key, t] : _touching) {
        Collider2D* a = t.a.Get();
        Collider2D* b = t.b.Get();
        if (!a || !b) continue;
        if ((a == c && b->AttachedRigidbody() == body) || (b == c && a->AttachedRigidbody() == body)) return true;
    }
    return false;
}

void PhysicsWorld2D::SetIgnore(const Collider2D* a, const Collider2D* b, bool ignore)
{
    if (!a || !b) return;
    int ia = a->GetInstanceID(), ib = b->GetInstanceID();
    PairKey k{std::min(ia, ib), std::max(ia, ib)};
    if (ignore) _ignored.insert(k);
    else _ignored.erase(k);
}

bool PhysicsWorld2D::GetIgnore(const Collider2D* a, const Collider2D* b) const
{
    if (!a || !b) return false;
    int ia = a->GetInstanceID(), ib = b->GetInstanceID();
    return _ignored.count({std::min(ia, ib), std::max(ia, ib)}) > 0;
}

void PhysicsWorld2D::SetIgnoreLayers(int l1, int l2, bool ignore)
{
    // Layers index a table of 32-bit words. Numbers outside 0 to 31 are ignored here and read as
    // not ignored by the getter.
    if (l1 < 0 || l1 > 31 || l2 < 0 || l2 > 31) return;
    if (ignore) {
        // Both directions are written so that one lookup is enough when pairs are tested. Layers 3
        // and 8 set bit 8 in word 3 and bit 3 in word 8.
        _layerIgnore[l1] |= 1u << l2;
        _layerIgnore[l2] |= 1u << l1;
    } else {
        _layerIgnore[l1] &= ~(1u << l2);
        _layerIgnore[l2] &= ~(1u << l1);
    }
}

bool PhysicsWorld2D::GetIgnoreLayers(int l1, int l2) const
{
    if (l1 < 0 || l1 > 31 || l2 < 0 || l2 > 31) return false;
    return (_layerIgnore[l1] >> l2) & 1u;
}

// Visits the usable colliders that the filter accepts, in list order, with their pieces in world
// space. The pieces vector is reused from one collider to the next, so a visitor that needs the
// shapes later must copy them.
void PhysicsWorld2D::ForEachCollider(const ContactFilter2D& filter,
                                     const std::function<void(Collider2D*, const std::vector<Shape>&)>& visit)
{
    std::vector<Shape> shapes;
    auto list = _colliders; // a visitor may create or destroy colliders
    for (Collider2D* c : list) {
        // The copied list may hold a pointer to a collider destroyed by an earlier visit, so the
        // pointer is looked up in the live list before it is used.
        if (std::find(_colliders.begin(), _colliders.end(), c) == _colliders.end()) continue;
        if (!c->IsUsable() || !filter.Accepts(*c)) continue;
        shapes.clear();
        c->WorldShapes(shapes);
        if (!shapes.empty()) visit(c, shapes);
    }
}

// Ends the pairs of a collider that is being switched off. They are all taken out of _touching
// before the first call, because a handler may disable another collider and re-enter this method,
// which would upset a walk over the map.
void PhysicsWorld2D::ColliderDisabled(Collider2D* c)
{
    std::vector<Touch> ended;
    for (auto it = _touching.begin(); it != _touching.end();) {
        if (it->second.a.Get() == c || it->second.b.Get() == c) {
            ended.push_back(std::move(it->second));
            it = _touching.erase(it);
        } else {
            ++it;
        }
    }
    // With the setting off the pairs are still dropped, just without telling anyone.
    if (!settings.callbacksOnDisable) return;
    for (auto& t : ended) {
        Collider2D* a = t.a.Get();
        Collider2D* b = t.b.Get();
        if (t.trigger) {
            Deliver<ITriggerHandler2D>(a, [&](ITriggerHandler2D* h) { h->OnTriggerExit2D(b); }, "OnTriggerExit2D");
            // The references are read again here, as the calls for the first side may have
            // destroyed either collider.
            Deliver<ITriggerHandler2D>(t.b.Get(), [&](ITriggerHandler2D* h) { h->OnTriggerExit2D(t.a.Get()); },
                                       "OnTriggerExit2D");
        } else {
            Deliver<ICollisionHandler2D>(a, [&](ICollisionHandler2D* h) { h->OnCollisionExit2D(t.forA); },
                                         "OnCollisionExit2D");
            Deliver<ICollisionHandler2D>(t.b.Get(), [&](ICollisionHandler2D* h) { h->OnCollisionExit2D(t.forB); },
                                         "OnCollisionExit2D");
        }
    }
}

void PhysicsWorld2D::Step(float dt)
{
    // Written as a negation so that a NaN step is refused along with zero and negative ones.
    if (!(dt > 0)) return;
    ++_steps;

    // ---- gather bodies and pieces ----
    std::vector<BodyState> bodies;
    std::unordered_map<const Rigidbody2D*, int> bodyIndex;
    for (Rigidbody2D* rb : _bodies) {
        if (!rb->IsUsable()) continue;
        // Read before SyncFromTransform runs, so that StartAsleep applies to a body that has not
        // been synced yet and does not put it to sleep again later.
        bool first = !rb->_synced;
        rb->SyncFromTransform();
        if (first && rb->_sleepMode == RigidbodySleepMode2D::StartAsleep) rb->Sleep();
        BodyState b;
        b.rb = rb;
        b.dynamic = rb->_type == RigidbodyType2D::Dynamic;
        // Sleeping has a meaning for dynamic bodies only; the other types count as awake.
        b.awake = !rb->_sleeping || rb->_type != RigidbodyType2D::Dynamic;
        b.origin = rb->_position;
        b.angle = rb->_angle * Maths::Deg2Rad;
        b.v = rb->_type == RigidbodyType2D::Static ? Vector2{} : rb->_velocity;
        b.w = rb->_type == RigidbodyType2D::Static ? 0 : rb->_angularVelocity * Maths::Deg2Rad;
        // Pieces refer to bodies by index, because the vector may move its elements while it
        // grows.
        bodyIndex[rb] = int(bodies.size());
        bodies.push_back(b);
    }
    std::vector<ShapeEntry> shapes;
    std::vector<Shape> pieces;
    for (Collider2D* c : _colliders) {
        if (!c->IsUsable()) continue;
        Rigidbody2D* rb = c->AttachedRigidbody();
        auto found = rb ? bodyIndex.find(rb) : bodyIndex.end();
        // A collider whose body was left out above, or that has none, becomes static geometry for
        // this step.
        int bi = found == bodyIndex.end() ? -1 : found->second;
        pieces.clear();
        c->WorldShapes(pieces);
        for (const Shape& w : pieces) {
            ShapeEntry e;
            e.collider = c;
            e.body = bi;
            e.world = w;
            e.trigger = c->IsTrigger();
            e.layer = c->GetSceneObject()->Layer() & 31;
            e.friction = c->Friction();
            e.bounce = c->Bounciness();
            if (bi >= 0) {
                const BodyState& b = bodies[size_t(bi)];
                // Undoes the body's pose by subtracting the origin and turning back. For a body at
                // (2, 0) turned by 90 degrees, the world vertex (2, 1) becomes (1, 0). This relies
                // on the bodies having been synced with their transforms first.
                float cs = std::cos(-b.angle), sn = std::sin(-b.angle);
                e.local = w;
                for (int i = 0; i < w.count; ++i) e.local.v[i] = Rot(w.v[i] - b.origin, cs, sn);
                // Only the vertices were converted above. Transformed turns local.n by the body's
                // angle later, so the normals have to be in the body's frame as well once this
                // call is done.
                e.local.Finish();
            } else {
                e.local = w;
            }
            e.box = w.Bounds();
            shapes.push_back(e);
        }
    }

    // ---- mass properties ----
    {
        // Two passes over the pieces are needed: the first sums area and mass, and the second can
        // then give each piece its share of the body's total. Triggers add nothing to either.
        std::vector<float> area(bodies.size(), 0), massSum(bodies.size(), 0), inertiaOrigin(bodies.size(), 0);
        std::vector<Vector2> moment(bodies.size(), Vector2{});
        for (auto& e : shapes) {
            if (e.body < 0 || e.trigger) continue;
            size_t bi = size_t(e.body);
            // The floor gives pieces without area, such as a line, a tiny weight, so the divisions
            // by the summed area still work.
            float a = std::max(e.local.Area(), 1e-6f);
            area[bi] += a;
            float m = a * e.collider->Density();
            massSum[bi] += m;
            // The centre is weighted by area and not by density.
            moment[bi] += e.local.Centroid() * a;
            BodyState& b = bodies[bi];
            b.minExtent = std::min(b.minExtent, e.local.MinExtent());
        }
        for (auto& e : shapes) {
            if (e.body < 0 || e.trigger) continue;
            size_t bi = size_t(e.body);
            BodyState& b = bodies[bi];
            Rigidbody2D* rb = b.rb;
            float total = rb->_autoMass ? massSum[bi] : rb->_mass;
            float share = area[bi] > 0 ? std::max(e.local.Area(), 1e-6f) / area[bi] : 0;
            // A body with a set mass spreads it over its pieces by area: with a mass of 6 and
            // areas of 1 and 2 the pieces weigh 2 and 4. The inertia summed here is about the
            // body's origin.
            inertiaOrigin[bi] += total * share * e.local.Inertia();
            auto bounds = e.local.Bounds();
            b.maxRadius = std::max({b.maxRadius, bounds.min.Magnitude(), bounds.max.Magnitude()});
        }
        for (size_t i = 0; i < bodies.size(); ++i) {
            BodyState& b = bodies[i];
            Rigidbody2D* rb = b.rb;
            // The floor keeps 1 / mass finite for an automatic mass when no piece adds any. A mass
            // set by hand is used as it is and must not be zero.
            float mass = rb->_autoMass ? std::max(massSum[i], 1e-4f) : rb->_mass;
            rb->_computedMass = mass;
            b.localCenter = area[i] > 0 ? moment[i] / area[i] : Vector2{};
            // Parallel axis theorem, moving the inertia from the origin to the centre of mass.
            // Mass 2, inertia 10 and a centre 2 units away leave 10 - 2 * 4 = 2. Rounding could
            // take the result slightly below zero, hence the clamp that follows.
            float inertia = inertiaOrigin[i] - mass * b.localCenter.SqrMagnitude();
            rb->_inertia = std::max(inertia, 0.0f);
            rb->_localCenter = b.localCenter;
            if (b.dynamic) {
                float inv = 1.0f / mass;
                b.invMassX = (rb->_constraints & FreezePositionX) ? 0 : inv;
                b.invMassY = (rb->_constraints & FreezePositionY) ? 0 : inv;
                // Without a usable inertia the body gets 0, so neither torque nor contacts can
                // spin it.
                b.invI = (rb->_constraints & FreezeRotation) || rb->_inertia <= 1e-9f ? 0 : 1.0f / rb->_inertia;
            }
            b.com = b.origin + Rot(b.localCenter, std::cos(b.angle), std::sin(b.angle));
        }
    }

    // ---- forces and moves ----
    const Vector2 gravity = settings.gravity;
    for (BodyState& b : bodies) {
        Rigidbody2D* rb = b.rb;
        if (b.dynamic && b.awake) {
            float inv = 1.0f / rb->_computedMass;
            // Velocities change before positions do, and the sub-steps then move with the new
            // velocity, which stays steadier than using the old one.
            b.v += (gravity * rb->_gravityScale + rb->_force * inv) * dt;
            b.w += rb->_torque * b.invI * dt;
            // Dividing by 1 + dt * drag can slow a body but never turn it around, however large
            // the drag. A drag of 5 at dt = 0.02 leaves about 91 percent of the speed.
            b.v *= 1.0f / (1.0f + dt * std::max(0.0f, rb->_drag));
            b.w *= 1.0f / (1.0f + dt * std::max(0.0f, rb->_angularDrag));
        }
        // Cleared for sleeping and static bodies too, so a force lasts for one step and does not
        // pile up while it is not used.
        rb->_force = {};
        rb->_torque = 0;
        if (rb->_type != RigidbodyType2D::Static) {
            if (rb->_hasMove) {
                // A requested move is carried out as a velocity, so that the body pushes what it
                // meets instead of jumping through it. Going from x = 1 to x = 1.5 in 0.02 seconds
                // takes a speed of 25. The velocity from before is put back when the step is
                // written out.
                b.keptV = b.v;
                b.keepV = true;
                b.v = (rb->_movePosition - b.origin) / dt;
                b.moved = b.awake = true;
            }
            if (rb->_hasMoveRotation) {
                b.keptW = b.w;
                b.keepW = true;
                // DeltaAngle works in degrees while the step works in radians, hence the two
                // conversions: 30 degrees in 0.02 seconds is about 26.2 radians per second.
                b.w = Maths::DeltaAngle(b.angle * Maths::Rad2Deg, rb->_moveRotation) * Maths::Deg2Rad / dt;
                b.moved = b.awake = true;
            }
        }
        rb->_hasMove = rb->_hasMoveRotation = false;
        // Comes after the requested moves, so a frozen axis stays frozen even against MovePosition
        // and MoveRotation.
        if (rb->_constraints & FreezePositionX) b.v.x = 0;
        if (rb->_constraints & FreezePositionY) b.v.y = 0;
        if (rb->_constraints & FreezeRotation) b.w = 0;
    }

    // ---- sub-steps: no piece moves more than half its own size in one ----
    int substeps = 1;
    for (const BodyState& b : bodies) {
        if (!b.Moves() || b.minExtent == FLT_MAX) continue;
        // Estimates how far a point of the body may travel in the whole step. With a smallest
        // extent of 0.5, a speed of 20 and dt = 0.02 the travel is 0.4; half the extent is 0.25,
        // so ceil(1.6) = 2 sub-steps are asked for. The body that needs the most decides for all.
        float travel = (b.v.Magnitude() + std::fabs(b.w) * b.maxRadius) * dt;
        substeps = std::max(substeps, int(std::ceil(travel / (0.5f * b.minExtent))));
    }
    substeps = std::clamp(substeps, 1, kMaxSubsteps);
    const float h = dt / float(substeps);
    const float offset = settings.contactOffset;

    std::vector<int> order(shapes.size());
    std::vector<Constraint> constraints;
    // Rebuilds world shape and box from the body's pose. It must run after a pose changes and
    // before the shape is tested; pieces without a body keep the world shape they were gathered
    // with.
    auto refreshWorld = [&](ShapeEntry& e) {
        if (e.body < 0) return;
        const BodyState& b = bodies[size_t(e.body)];
        e.world = Transformed(e.local, b.origin, b.angle);
        e.box = e.world.Bounds();
    };
    // Candidate pairs from a sweep along x over the fattened boxes.
    auto sweep = [&](auto&& visit) {
        std::vector<Aabb> fat(shapes.size());
        for (size_t i = 0; i < shapes.size(); ++i) {
            fat[i] = shapes[i].box;
            float grow = offset;
            if (shapes[i].body >= 0) {
                const BodyState& b = bodies[size_t(shapes[i].body)];
                // The box also grows by the distance the body may cover in one sub-step, so that
                // pairs about to meet are found before they overlap.
                grow += (b.v.Magnitude() + std::fabs(b.w) * b.maxRadius) * h;
            }
            fat[i].Grow(grow);
            order[i] = int(i);
        }
        std::sort(order.begin(), order.end(), [&](int x, int y) { return fat[size_t(x)].min.x < fat[size_t(y)].min.x; });
        for (size_t i = 0; i < order.size(); ++i) {
            const Aabb& bi = fat[size_t(order[i])];
            for (size_t j = i + 1; j < order.size(); ++j) {
                const Aabb& bj = fat[size_t(order[j])];
                // Boxes are sorted by their left edge, so once one starts beyond the right edge of
                // this box, the rest do too.
                if (bj.min.x > bi.max.x) break;
                if (bj.min.y > bi.max.y || bj.max.y < bi.min.y) continue;
                int x = order[i], y = order[j];
                // Pieces are passed in index order whatever their order along x. This fixes which
                // piece is the first of a pair, and with it the direction of the contact normal.
                if (x > y) std::swap(x, y);
                visit(x, y);
            }
        }
    };
    // Rules out pairs that cannot interact: pieces of one collider, pieces of one body, two static
    // pieces, and layers or colliders told to ignore each other. The costlier lookup by collider
    // comes last and is skipped while no pair is ignored.
    auto pairAllowed = [&](const ShapeEntry& a, const ShapeEntry& b) {
        if (a.collider == b.collider) return false;
        if (a.body >= 0 && a.body == b.body) return false;
        if (a.body < 0 && b.body < 0) return false;
        if ((_layerIgnore[a.layer] >> b.layer) & 1u) return false;
        if (!_ignored.empty() && GetIgnore(a.collider, b.collider)) return false;
        return true;
    };

    for (int step = 0; step < substeps; ++step) {
        // The previous sub-step moved the bodies, so the shapes are brought up to date before
        // contacts are searched anew. Constraints are rebuilt as well, and with them the impulse
        // totals start from zero.
        for (auto& e : shapes) refreshWorld(e);
        constraints.clear();
        sweep([&](int i, int j) {
            ShapeEntry& sa = shapes[size_t(i)];
            ShapeEntry& sb = shapes[size_t(j)];
            // Triggers never push; they are handled after the last sub-step.
            if (sa.trigger || sb.trigger || !pairAllowed(sa, sb)) return;
            BodyState* A = sa.body >= 0 ? &bodies[size_t(sa.body)] : nullptr;
            BodyState* B = sb.body >= 0 ? &bodies[size_t(sb.body)] : nullptr;
            bool aDyn = A && A->dynamic, bDyn = B && B->dynamic;
            if (!aDyn && !bDyn) return;
            // A sleeping body wakes when something moving reaches it.
            bool aMoving = A && A->Moves(), bMoving = B && B->Moves();
            // Two bodies at rest or asleep need no solving, which is what makes sleeping piles
            // cheap.
            if (!aMoving && !bMoving) return;
            Manifold m;
            // The same allowance as in the sweep. Contacts are created while there is still a gap,
            // and the solver then limits the approach to what the gap allows.
            float margin = offset;
            if (A) margin += (A->v.Magnitude() + std::fabs(A->w) * A->maxRadius) * h;
            if (B) margin += (B->v.Magnitude() + std::fabs(B->w) * B->maxRadius) * h;
            if (!physics2d::Collide(sa.world, sb.world, margin, m)) return;
            if (aDyn && !A->awake) A->awake = true, A->rb->WakeUp();
            if (bDyn && !B->awake) B->awake = true, B->rb->WakeUp();
            Constraint c;
            c.a = i;
            c.b = j;
            c.ba = sa.body;
            c.bb = sb.body;
            c.normal = m.normal;
            c.count = m.count;
            // Geometric mean: 0.4 and 0.9 give 0.6, and one frictionless side makes the whole
            // contact frictionless. The clamp keeps a negative product out of the square root.
            c.friction = std::sqrt(std::max(0.0f, sa.friction * sb.friction));
            c.restitution = std::max(sa.bounce, sb.bounce);
            for (int k = 0; k < m.count; ++k) {
                c.points[k].point = m.points[k];
                c.points[k].separation = m.separations[k];
            }
            constraints.push_back(c);
        });

        // Yields zeros for static and kinematic pieces, so contacts treat them as immovable.
        auto invMass = [&](int bi, float& mx, float& my, float& mi) {
            mx = my = mi = 0;
            if (bi < 0) return;
            const BodyState& b = bodies[size_t(bi)];
            if (!b.dynamic) return;
            mx = b.invMassX;
            my = b.invMassY;
            mi = b.invI;
        };
        // A kinematic body does return its velocity here, although its inverse mass is zero. That
        // is how a moving platform carries and pushes dynamic bodies.
        auto velocityOf = [&](int bi, Vector2& v, float& w) -> BodyState* {
            if (bi < 0) {
                v = {};
                w = 0;
                return nullptr;
            }
            BodyState& b = bodies[size_t(bi)];
            v = b.v;
            w = b.w;
            return &b;
        };

        // Prepare.
        for (Constraint& c : constraints) {
            float mxA, myA, iA, mxB, myB, iB;
            invMass(c.ba, mxA, myA, iA);
            invMass(c.bb, mxB, myB, iB);
            Vector2 cA = c.ba >= 0 ? bodies[size_t(c.ba)].com : Vector2{};
            Vector2 cB = c.bb >= 0 ? bodies[size_t(c.bb)].com : Vector2{};
            Vector2 vA, vB;
            float wA, wB;
            velocityOf(c.ba, vA, wA);
            velocityOf(c.bb, vB, wB);
            // The tangent is the normal turned clockwise by a quarter turn; friction acts along
            // it.
            Vector2 n = c.normal, t{n.y, -n.x};
            for (int k = 0; k < c.count; ++k) {
                auto& p = c.points[k];
                p.rA = c.ba >= 0 ? p.point - cA : Vector2{};
                p.rB = c.bb >= 0 ? p.point - cB : Vector2{};
                float rnA = Cross(p.rA, n), rnB = Cross(p.rB, n);
                // Speed change along the normal per unit of impulse, added up from both bodies'
                // linear and angular response. With a static partner, a mass of 2 and the normal
                // through the centre it is 0.5, so normalMass is 2. It is 0 when neither side can
                // give way, and then no impulse is applied.
                float kn = mxA * n.x * n.x + myA * n.y * n.y + mxB * n.x * n.x + myB * n.y * n.y + iA * rnA * rnA +
                           iB * rnB * rnB;
                p.normalMass = kn > 0 ? 1.0f / kn : 0;
                float rtA = Cross(p.rA, t), rtB = Cross(p.rB, t);
                float kt = mxA * t.x * t.x + myA * t.y * t.y + mxB * t.x * t.x + myB * t.y * t.y + iA * rtA * rtA +
                           iB * rtB * rtB;
                p.tangentMass = kt > 0 ? 1.0f / kt : 0;
                // Velocity of B relative to A at the contact point. As the normal runs from A to
                // B, a negative value along it means the two are closing in.
                Vector2 dv = vB + Cross(wB, p.rB) - vA - Cross(wA, p.rA);
                float vn = Vector2::Dot(dv, n);
                p.bias = 0;
                // With a gap of 0.01 and a sub-step of 0.02 seconds the pair may keep closing at
                // 0.5 and so just meets. Contacts that already overlap aim for 0 and leave the
                // overlap to the position pass.
                if (p.separation > 0) p.bias = -p.separation / h; // may close the gap, no more
                // Measured here because solving will change vn. A restitution of 0.5 and an
                // approach at 4 set a target of 2 units per second apart, and the larger target
                // wins over the gap's negative one.
                if (vn < -kBounceThreshold && c.restitution > 0) p.bias = std::max(p.bias, -c.restitution * vn);
            }
        }

        // Solve velocities.
        auto apply = [&](int bi, Vector2 impulse, Vector2 r, float sign) {
            if (bi < 0) return;
            BodyState& b = bodies[size_t(bi)];
            if (!b.dynamic) return;
            b.v.x += sign * impulse.x * b.invMassX;
            b.v.y += sign * impulse.y * b.invMassY;
            b.w += sign * b.invI * Cross(r, impulse);
        };
        // At least one pass is made whatever the setting. Each point is solved with the velocities
        // left by the one before it, so more passes bring stacks closer to a state that suits all
        // contacts.
        const int velocityIterations = std::max(1, settings.velocityIterations);
        for (int it = 0; it < velocityIterations; ++it) {
            for (Constraint& c : constraints) {
                Vector2 n = c.normal, t{n.y, -n.x};
                for (int k = 0; k < c.count; ++k) {
                    auto& p = c.points[k];
                    Vector2 vA, vB;
                    float wA, wB;
                    velocityOf(c.ba, vA, wA);
                    velocityOf(c.bb, vB, wB);
                    Vector2 dv = vB + Cross(wB, p.rB) - vA - Cross(wA, p.rA);
                    // Friction first, bounded by the normal impulse so far.
                    float vt = Vector2::Dot(dv, t);
                    float lt = -p.tangentMass * vt;
                    // The normal total is still zero when a point is first visited, so friction
                    // starts to act with the second pass.
                    float maxF = c.friction * p.normalImpulse;
                    // The limit applies to the total: with 0.3 so far, a wish for 0.4 more and a
                    // limit of 0.5, only 0.2 is added.
                    float newT = std::clamp(p.tangentImpulse + lt, -maxF, maxF);
                    lt = newT - p.tangentImpulse;
                    p.tangentImpulse = newT;
                    apply(c.ba, t * lt, p.rA, -1);
                    apply(c.bb, t * lt, p.rB, +1);

                    // Friction has just changed the velocities, so they are read again before the
                    // normal part is worked out.
                    velocityOf(c.ba, vA, wA);
                    velocityOf(c.bb, vB, wB);
                    dv = vB + Cross(wB, p.rB) - vA - Cross(wA, p.rA);
                    float vn = Vector2::Dot(dv, n);
                    float ln = -p.normalMass * (vn - p.bias);
                    // A contact can push but not pull, so the total stays at zero or above. A
                    // single change may be negative: a total of 2 with a change of -3 ends at 0,
                    // and -2 is applied.
                    float newN = std::max(p.normalImpulse + ln, 0.0f);
                    ln = newN - p.normalImpulse;
                    p.normalImpulse = newN;
                    apply(c.ba, n * ln, p.rA, -1);
                    apply(c.bb, n * ln, p.rB, +1);
                }
            }
        }

        // Integrate.
        for (BodyState& b : bodies) {
            if (b.rb->_type == RigidbodyType2D::Static) continue;
            // Kinematic bodies move here as well, while sleeping dynamic ones keep their pose.
            if (b.dynamic && !b.awake) continue;
            b.com += b.v * h;
            b.angle += b.w * h;
            b.SyncOrigin();
        }

        // Push remaining overlaps apart.
        const int positionIterations = std::max(0, settings.positionIterations);
        for (int it = 0; it < positionIterations; ++it) {
            for (Constraint& c : constraints) {
                ShapeEntry& sa = shapes[size_t(c.a)];
                ShapeEntry& sb = shapes[size_t(c.b)];
                // Earlier corrections in this pass may have moved either body, so the shapes are
                // rebuilt and the overlap is measured again instead of being taken from the
                // constraint.
                refreshWorld(sa);
                refreshWorld(sb);
                Manifold m;
                if (!physics2d::Collide(sa.world, sb.world, 0, m)) continue;
                float mxA, myA, iA, mxB, myB, iB;
                invMass(c.ba, mxA, myA, iA);
                invMass(c.bb, mxB, myB, iB);
                for (int k = 0; k < m.count; ++k) {
                    float sep = m.separations[k];
                    if (sep >= -kLinearSlop) continue;
                    // Negative or zero, as sep is negative for an overlap. Dividing -C by K then
                    // gives a push along the normal, which moves B forward and A back.
                    float C = std::clamp(kBaumgarte * (sep + kLinearSlop), -kMaxCorrection, 0.0f);
                    Vector2 n = m.normal;
                    Vector2 cA = c.ba >= 0 ? bodies[size_t(c.ba)].com : Vector2{};
                    Vector2 cB = c.bb >= 0 ? bodies[size_t(c.bb)].com : Vector2{};
                    Vector2 rA = c.ba >= 0 ? m.points[k] - cA : Vector2{};
                    Vector2 rB = c.bb >= 0 ? m.points[k] - cB : Vector2{};
                    float rnA = Cross(rA, n), rnB = Cross(rB, n);
                    float K = mxA * n.x * n.x + myA * n.y * n.y + mxB * n.x * n.x + myB * n.y * n.y +
                              iA * rnA * rnA + iB * rnB * rnB;
                    // Neither side can move along this normal, as with frozen axes, and dividing
                    // by K would fail.
                    if (K <= 0) continue;
                    Vector2 P = n * (-C / K);
                    if (c.ba >= 0 && bodies[size_t(c.ba)].dynamic) {
                        BodyState& A = bodies[size_t(c.ba)];
                        A.com.x -= P.x * A.invMassX;
                        A.com.y -= P.y * A.invMassY;
                        A.angle -= A.invI * Cross(rA, P);
                        A.SyncOrigin();
                    }
                    if (c.bb >= 0 && bodies[size_t(c.bb)].dynamic) {
                        BodyState& B = bodies[size_t(c.bb)];
                        B.com.x += P.x * B.invMassX;
                        B.com.y += P.y * B.invMassY;
                        B.angle += B.invI * Cross(rB, P);
                        B.SyncOrigin();
                    }
                    refreshWorld(sa);
                    refreshWorld(sb);
                }
            }
        }
    }

    // ---- write back ----
    for (BodyState& b : bodies) {
        Rigidbody2D* rb = b.rb;
        if (rb->_type == RigidbodyType2D::Static) continue;
        rb->_position = b.origin;
        rb->_angle = b.angle * Maths::Rad2Deg;
        // A body moved by MovePosition or MoveRotation gets back the velocity it had before, so
        // the speed used for the move does not live on after the step.
        rb->_velocity = b.keepV ? b.keptV : b.v;
        rb->_angularVelocity = (b.keepW ? b.keptW : b.w) * Maths::Rad2Deg;
        if (b.dynamic && b.awake && rb->_sleepMode != RigidbodySleepMode2D::NeverSleep) {
            // Both speeds have to stay low without a break for the full time; at 0.02 seconds a
            // step that takes about 25 steps. One faster step starts the count again.
            if (rb->_velocity.Magnitude() < kSleepLinear && std::fabs(rb->_angularVelocity * Maths::Deg2Rad) < kSleepAngular) {
                rb->_sleepTime += dt;
                if (rb->_sleepTime >= kTimeToSleep) rb->Sleep();
            } else {
                rb->_sleepTime = 0;
            }
        }
        // A body put to sleep just above still has b.awake set, so its last pose is written. One
        // that slept through the step is not written.
        if (!b.dynamic || b.awake) rb->WriteTransform();
    }

    // ---- contacts and triggers at the final poses ----
    for (auto& e : shapes) refreshWorld(e);
    // Ordered by the id pair, which also settles the order of the callbacks.
    std::map<PairKey, Touch> now;
    // Unlike the sweep in the sub-steps, this one does not leave out resting pairs, so bodies that
    // have gone to sleep on each other still count as touching.
    sweep([&](int i, int j) {
        ShapeEntry& sa = shapes[size_t(i)];
        ShapeEntry& sb = shapes[size_t(j)];
        if (!pairAllowed(sa, sb)) return;
        Collider2D* ca = sa.collider;
        Collider2D* cb = sb.collider;
        int ia = ca->GetInstanceID(), ib = cb->GetInstanceID();
        // In a record, a is the collider with the smaller id, whichever of its pieces came first.
        // The normal has to be flipped to match further down.
        bool swap = ia > ib;
        PairKey key{std::min(ia, ib), std::max(ia, ib)};
        if (sa.trigger || sb.trigger) {
            // Triggers need a true overlap; shapes that merely touch, with a separation of 0, do
            // not count.
            if (physics2d::Separation(sa.world, sb.world) >= 0) return;
            // Colliders with several pieces reach this point more than once, and the pair is
            // recorded on the first visit only.
            auto [it, fresh] = now.try_emplace(key);
            if (fresh) {
                it->second.a = swap ? cb : ca;
                it->second.b = swap ? ca : cb;
                it->second.trigger = true;
            }
            return;
        }
        BodyState* A = sa.body >= 0 ? &bodies[size_t(sa.body)] : nullptr;
        BodyState* B = sb.body >= 0 ? &bodies[size_t(sb.body)] : nullptr;
        if (!(A && A->dynamic) && !(B && B->dynamic)) return;
        Manifold m;
        // The contact offset keeps a resting pair in touch across a tiny gap, which avoids a
        // stream of exit and enter calls.
        if (!physics2d::Collide(sa.world, sb.world, offset, m)) return;
        auto [it, fresh] = now.try_emplace(key);
        Touch& t = it->second;
        if (fresh) {
            t.a = swap ? cb : ca;
            t.b = swap ? ca : cb;
            Rigidbody2D* ra = t.a->AttachedRigidbody();
            Rigidbody2D* rbb = t.b->AttachedRigidbody();
            // Each side gets the collision from its own point of view: collider and rigidbody name
            // the partner, while the fields with other name the receiver itself.
            t.forA.collider = t.b.Get();
            t.forA.otherCollider = t.a.Get();
            t.forA.rigidbody = rbb;
            t.forA.otherRigidbody = ra;
            t.forA.sceneObject = t.b->GetSceneObject();
            t.forA.transform = t.b->GetTransform();
            t.forB.collider = t.a.Get();
            t.forB.otherCollider = t.b.Get();
            t.forB.rigidbody = ra;
            t.forB.otherRigidbody = rbb;
            t.forB.sceneObject = t.a->GetSceneObject();
            t.forB.transform = t.a->GetTransform();
            // These velocities were written back above, so they are those after the contacts were
            // solved.
            Vector2 va = ra ? ra->_velocity : Vector2{};
            Vector2 vb = rbb ? rbb->_velocity : Vector2{};
            t.forA.relativeVelocity = vb - va;
            t.forB.relativeVelocity = va - vb;
        }
        // The manifold's normal runs from piece i to piece j; A's contacts point at A.
        Vector2 n = swap ? -m.normal : m.normal;
        // Points are appended for each pair of pieces that touches, so one collision can hold more
        // than the two points of a single manifold.
        for (int k = 0; k < m.count; ++k) {
            ContactPoint2D pa;
            pa.point = m.points[k];
            pa.separation = m.separations[k];
            pa.normal = -n;
            pa.collider = t.forA.collider;
            pa.otherCollider = t.forA.otherCollider;
            pa.rigidbody = t.forA.rigidbody;
            pa.otherRigidbody = t.forA.otherRigidbody;
            pa.relativeVelocity = t.forA.relativeVelocity;
            t.forA.contacts.push_back(pa);
            ContactPoint2D pb = pa;
            pb.normal = n;
            pb.collider = t.forB.collider;
            pb.otherCollider = t.forB.otherCollider;
            pb.rigidbody = t.forB.rigidbody;
            pb.otherRigidbody = t.forB.otherRigidbody;
            pb.relativeVelocity = t.forB.relativeVelocity;
            t.forB.contacts.push_back(pb);
        }
    });
    // Comes last because handlers may move, disable or destroy objects, and the local arrays hold
    // plain pointers to bodies and colliders.
    Dispatch(std::move(now));
}

// Compares the pairs of this step with those of the step before and sends Enter or Stay for the
// current ones, then Exit for those that ended.
void PhysicsWorld2D::Dispatch(std::map<PairKey, Touch>&& current)
{
    std::map<PairKey, Touch> previous;
    previous.swap(_touching);
    // The new pairs are installed before the first call, so IsTouching asked from a handler
    // answers for this step, and a collider disabled by a handler is removed from the live map.
    _touching = std::move(current);

    // Most colliders have nobody listening; find that out once per object and step.
    std::unordered_map<const Collider2D*, int> listeners;
    // Bit 1 stands for trigger handlers and bit 2 for collision handlers, found on the collider's
    // object and on its body's object. The answer is kept for the rest of this call.
    auto wants = [&](Collider2D* c, int bit) {
        auto [it, fresh] = listeners.try_emplace(c, 0);
        if (fresh) {
            int flags = 0;
            auto scan = [&](SceneObject* obj) {
                for (auto& comp : obj->Components()) {
                    if (dynamic_cast<ITriggerHandler2D*>(comp.get())) flags |= 1;
                    if (dynamic_cast<ICollisionHandler2D*>(comp.get())) flags |= 2;
                }
            };
            scan(c->GetSceneObject());
            Rigidbody2D* rb = c->AttachedRigidbody();
            if (rb && rb->GetSceneObject() != c->GetSceneObject()) scan(rb->GetSceneObject());
            it->second = flags;
        }
        return (it->second & bit) != 0;
    };
    enum class Kind { Enter, Stay, Exit };
    auto deliver = [&](const Touch& t, Kind kind) {
        Collider2D* a = t.a.Get();
        Collider2D* b = t.b.Get();
        if (!a || !b) return;
        int bit = t.trigger ? 1 : 2;
        bool toA = wants(a, bit), toB = wants(b, bit);
        // Leaves before the record with its contact lists is copied, which saves the cost for
        // pairs nobody listens to.
        if (!toA && !toB) return;
        Touch copy = t; // a call may end this pair and free the record
        if (copy.trigger) {
            auto call = [&](Collider2D* self, Collider2D* other) {
                if (kind == Kind::Enter)
                    Deliver<ITriggerHandler2D>(self, [&](ITriggerHandler2D* h) { h->OnTriggerEnter2D(other); }, "OnTriggerEnter2D");
                else if (kind == Kind::Stay)
                    Deliver<ITriggerHandler2D>(self, [&](ITriggerHandler2D* h) { h->OnTriggerStay2D(other); }, "OnTriggerStay2D");
                else
                    Deliver<ITriggerHandler2D>(self, [&](ITriggerHandler2D* h) { h->OnTriggerExit2D(other); }, "OnTriggerExit2D");
            };
            if (toA) call(copy.a.Get(), copy.b.Get());
            // The references are read again for the second side, since the first side's handlers
            // may have destroyed either collider. Deliver does nothing when self is gone.
            if (toB) call(copy.b.Get(), copy.a.Get());
        } else {
            auto call = [&](Collider2D* self, const Collision2D& c) {
                if (kind == Kind::Enter)
                    Deliver<ICollisionHandler2D>(self, [&](ICollisionHandler2D* h) { h->OnCollisionEnter2D(c); }, "OnCollisionEnter2D");
                else if (kind == Kind::Stay)
                    Deliver<ICollisionHandler2D>(self, [&](ICollisionHandler2D* h) { h->OnCollisionStay2D(c); }, "OnCollisionStay2D");
                else
                    Deliver<ICollisionHandler2D>(self, [&](ICollisionHandler2D* h) { h->OnCollisionExit2D(c); }, "OnCollisionExit2D");
            };
            if (toA) call(copy.a.Get(), copy.forA);
            if (toB) call(copy.b.Get(), copy.forB);
        }
    };

    // Keys are listed up front because handlers can remove entries from _touching while the calls
    // are going on. The flag notes whether the pair was already touching in the step before.
    std::vector<std::pair<PairKey, bool>> started;
    started.reserve(_touching.size());
    for (auto& [key, t] : _touching) started.emplace_back(key, previous.count(key) > 0);
    for (auto& [key, stay] : started) {
        auto it = _touching.find(key); // gone when an earlier call switched a collider off
        if (it == _touching.end()) continue;
        deliver(it->second, stay ? Kind::Stay : Kind::Enter);
    }
    for (auto& [key, t] : previous) {
        if (_touching.count(key)) continue;
        Collider2D* a = t.a.Get();
        Collider2D* b = t.b.Get();
        // Exit needs both colliders to still exist.
        if (!a || !b) continue;
        // With callbacksOnDisable off, a pair that ended because a collider was switched off ends
        // without a call; pairs that moved apart are still reported.
        if (!(a->IsUsable() && b->IsUsable()) && !settings.callbacksOnDisable) continue;
        deliver(t, Kind::Exit);
    }
}

} // namespace engine
