#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Shape2D.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace engine {

class Collider2D;
class Engine;
class Rigidbody2D;
struct ContactFilter2D;

// The engine's 2D simulation (an Engine service, reached through Physics2D): the colliders
// and bodies that exist, the step and the contacts it found.
class PhysicsWorld2D {
public:
    explicit PhysicsWorld2D(Engine& engine);
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    static PhysicsWorld2D& Get();

    struct Settings {
        Vector2 gravity{0, -9.81f};
        bool queriesHitTriggers = true;
        bool queriesStartInColliders = true;
        bool callbacksOnDisable = true;
        bool autoSimulation = true;
        int velocityIterations = 8;
        int positionIterations = 3;
        float contactOffset = 0.01f;
    };
    Settings settings;

    void Add(Collider2D* c) { _colliders.push_back(c); }
    void Remove(Collider2D* c);
    void Add(Rigidbody2D* b) { _bodies.push_back(b); }
    void Remove(Rigidbody2D* b);
    const std::vector<Collider2D*>& Colliders() const { return _colliders; }

    void Step(float dt);
    // Ends every touching pair of a collider that stops taking part, with exit calls.
    void ColliderDisabled(Collider2D* c);
    int StepCount() const { return _steps; }

    bool IsTouching(const Collider2D* a, const Collider2D* b) const;
    bool IsTouchingAny(const Collider2D* a, int layerMask) const;
    bool IsTouching(const Rigidbody2D* body, const Collider2D* c) const;
    void SetIgnore(const Collider2D* a, const Collider2D* b, bool ignore);
    bool GetIgnore(const Collider2D* a, const Collider2D* b) const;
    void SetIgnoreLayers(int l1, int l2, bool ignore);
    bool GetIgnoreLayers(int l1, int l2) const;

    // Calls `visit` with every usable collider that passes the filter and its world pieces.
    void ForEachCollider(const ContactFilter2D& filter,
                         const std::function<void(Collider2D*, const std::vector<physics2d::Shape>&)>& visit);

private:
    struct ShapeEntry;
    struct BodyState;
    struct Constraint;
    struct Touch {
        Ref<Collider2D> a, b;
        bool trigger = false;
        Collision2D forA, forB;
    };
    using PairKey = std::pair<int, int>;

    void Dispatch(std::map<PairKey, Touch>&& current);

    Engine& _engine;
    int _callback = 0;
    int _steps = 0;
    std::vector<Collider2D*> _colliders;
    std::vector<Rigidbody2D*> _bodies;
    std::map<PairKey, Touch> _touching;
    std::set<PairKey> _ignored;
    uint32_t _layerIgnore[32] = {};
};

} // namespace engine
