#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"

namespace engine {

struct RaycastHit;

// Base of the 3D colliders, which answer ray casts (the mouse callbacks and Physics queries).
class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool on) { _isTrigger = on; }
    virtual Bounds GetBounds() const = 0;
    // The nearest hit of the ray within `maxDistance`.
    virtual bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const = 0;

protected:
    bool _isTrigger = false;
};

} // namespace engine
