#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `Size()` centred on the offset, its corners rounded by `EdgeRadius()`
// (which grows it outward).
class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    float EdgeRadius() const { return _edgeRadius; }
    void SetEdgeRadius(float r) { _edgeRadius = r; }

    template <class V>
    void Fields(V& v)
    {
        v("_offset", _offset)("_isTrigger", _isTrigger)("_size", _size)("_edgeRadius", _edgeRadius);
    }
    const char* TypeName() const override { return "BoxCollider2D"; }

protected:
    void LocalShapes(std::vector<physics2d::Shape>& out) const override;

private:
    Vector2 _size{1, 1};
    float _edgeRadius = 0;
};

} // namespace engine
