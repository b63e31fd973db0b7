#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

// A capsule filling `Size()`: a rectangle with half discs at the ends of its long axis.
class CapsuleCollider2D : public Collider2D {
public:
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    CapsuleDirection2D Direction() const { return _direction; }
    void SetDirection(CapsuleDirection2D d) { _direction = d; }

    template <class V>
    void Fields(V& v)
    {
        v("_offset", _offset)("_isTrigger", _isTrigger)("_size", _size)("_direction", _direction);
    }
    const char* TypeName() const override { return "CapsuleCollider2D"; }

protected:
    void LocalShapes(std::vector<physics2d::Shape>& out) const override;

private:
    Vector2 _size{0.5f, 1};
    CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

} // namespace engine
