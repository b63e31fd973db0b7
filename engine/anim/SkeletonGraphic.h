#pragma once
#include "engine/anim/SkeletonDriver.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

// A skeleton drawn by the user interface as one of its graphics: in hierarchy order, clipped
// by the masks above, faded by canvas groups, and a ray-cast target over its rectangle.
// Skeleton units are the rect transform's local units, with the skeleton's origin at the
// pivot. Its colour is the graphic's own, multiplied with the skeleton's when drawn (the
// interface fades it through this colour).
class SkeletonGraphic : public Graphic, public SkeletonDriver {
public:
    const char* TypeName() const override { return "SkeletonGraphic"; }

    template <class V>
    void Fields(V& v)
    {
        SkeletonDriver::Fields(v);
        v("color", _color)("raycastTarget", _raycastTarget)("_raycastPadding", _raycastPadding)("_maskable", _maskable);
    }

protected:
    void Awake() override { AwakeSkeleton(); }
    void Update() override { UpdateSkeleton(); }
    std::string OwnerName() const override { return Name(); }
    // Drawn with the graphic's colour as the canvas shows it (cross-fade tint, group alpha).
    engine::Color Tint() const override { return DrawColor(); }
};

} // namespace engine
