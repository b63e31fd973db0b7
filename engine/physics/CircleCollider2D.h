#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A disc of `Radius()` at the offset; scaled by the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return _radius; }
    void SetRadius(float r) { _radius = r; }

    template <class V>
    void Fields(V& v)
    {
        v("_offset", _offset)("_isTrigger", _isTrigger)("_radius", _radius);
    }
    const char* TypeName() const override { return "CircleCollider2D"; }

protected:
    void LocalShapes(std::vector<physics2d::Shape>& out) const override;

private:
    float _radius = 0.5f;
};

} // namespace engine
