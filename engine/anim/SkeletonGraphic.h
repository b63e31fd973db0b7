#pragma once
#include "engine/anim/SkeletonComponent.h"

namespace engine {

// A skeleton drawn by the user interface. Its colour is the graphic's own tint, multiplied with
// the skeleton's when drawn (the interface fades it through this colour).
class SkeletonGraphic : public SkeletonComponent {
public:
    const char* TypeName() const override { return "SkeletonGraphic"; }
    engine::Color Color() const override { return _color; }
    void SetColor(engine::Color color) override { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    template <class V>
    void Fields(V& v)
    {
        SkeletonComponent::Fields(v);
        v("color", _color)("raycastTarget", _raycastTarget);
    }

protected:
    engine::Color Tint() const override { return _color; }

private:
    engine::Color _color = engine::Color::White();
    bool _raycastTarget = true;
};

} // namespace engine
