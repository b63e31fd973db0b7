#pragma once
#include "engine/core/Transform.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips the graphics below to this rectangle (less the padding: left, bottom, right, top);
// hits outside it do not reach them. Needs no graphic of its own.
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
public:
    using ComponentKindOf = RectMask2D;
    static constexpr std::uint32_t kComponentKind = ComponentKinds::RectMask2D;
    RectMask2D() { AddKind(kComponentKind); }

    Vector4 Padding() const { return _padding; }
    void SetPadding(Vector4 padding)
    {
        _padding = padding;
        Transform::GeometryChanged(); // the clip rectangles below move
    }

    bool IsRaycastLocationValid(Vector2 screenPoint, const Component* eventCamera) const override;

    template <class V>
    void Fields(V& v)
    {
        v("_padding", _padding);
    }

private:
    Vector4 _padding;
};

} // namespace engine
