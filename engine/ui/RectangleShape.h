#pragma once
#include "engine/ui/Shape.h"

namespace engine {

// A rectangle with rounded corners (radii: top left, top right, bottom right, bottom left).
class RectangleShape : public Shape {
public:
    Vector4 CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(Vector4 radii);
    void SetCornerRadius(float radius) { SetCornerRadius({radius, radius, radius, radius}); }
    // Radii shrunk where they would overlap, for a rectangle of this size.
    Vector4 EffectiveCornerRadius() const;

    template <class V>
    void Fields(V& v)
    {
        Shape::Fields(v);
        v("_cornerRadius", _cornerRadius);
    }

private:
    Vector4 _cornerRadius;
};

} // namespace engine
