#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector.h"
#include "engine/physics/Shape2D.h"
#include "engine/core/Bounds.h"

#include <memory>
#include <vector>

namespace engine {

class Rigidbody2D;
struct PhysicsMaterial2D;

// Base of the 2D colliders: a shape at an offset in the object's space, solid or a trigger.
// A collider moves with the nearest Rigidbody2D among its object and parents, or is static.
class Collider2D : public Behaviour {
public:
    Collider2D();
    ~Collider2D() override;

    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool on) { _isTrigger = on; }
    // Mass per unit area, for bodies that compute their mass.
    float Density() const { return _density; }
    void SetDensity(float d) { _density = d; }
    const std::shared_ptr<PhysicsMaterial2D>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> m) { _material = std::move(m); }
    float Friction() const;
    float Bounciness() const;

    Rigidbody2D* AttachedRigidbody() const;
    // World bounds (z from the transform).
    Bounds GetBounds() const;
    bool OverlapPoint(Vector2 point) const;
    // Contacts as of the last simulation step.
    bool IsTouching(const Collider2D* other) const;
    bool IsTouchingLayers(int layerMask = -1) const;
    // Whether it takes part in physics now (active, enabled, not being destroyed).
    bool IsUsable() const;

    // The convex pieces in world space (built from the transform now).
    void WorldShapes(std::vector<physics2d::Shape>& out) const;

protected:
    // Touching pairs end (with their exit calls) when a collider stops taking part.
    void OnDisable() override;
    // The pieces in the object's own space, offset included.
    virtual void LocalShapes(std::vector<physics2d::Shape>& out) const = 0;

    Vector2 _offset;
    bool _isTrigger = false;
    float _density = 1;

private:
    std::shared_ptr<PhysicsMaterial2D> _material;
};

} // namespace engine
