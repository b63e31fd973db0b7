#pragma once
#include "engine/physics/Collider.h"

#include <array>

namespace engine {

// A box of `Size()` around `Center()` in the object's own space, turned and scaled with it.
// It answers ray casts, and a pair of boxes of which one is a trigger reports the other to the
// trigger handlers of both objects every fixed step while they overlap.
class BoxCollider : public Collider {
public:
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }

    Bounds GetBounds() const override;
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
    // Whether the two boxes share a point (their faces touching counts).
    bool Overlaps(const BoxCollider& other) const;

    template <class V>
    void Fields(V& v)
    {
        v("_center", _center)("_size", _size)("_isTrigger", _isTrigger);
    }
    const char* TypeName() const override { return "BoxCollider"; }

private:
    // The box in the world: its centre and its three half axes.
    struct Oriented {
        Vector3 center;
        std::array<Vector3, 3> halfAxes;
    };
    Oriented InWorld() const;

    Vector3 _center;
    Vector3 _size{1, 1, 1};
};

} // namespace engine
