#pragma once
#include "engine/core/SceneObject.h"
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips the graphics below to this object's graphic (its rectangle); hits outside it do not
// reach them. The mask's own graphic is hidden unless ShowMaskGraphic is set.
class Mask : public UIBehaviour, public ICanvasRaycastFilter {
public:
    using ComponentKindOf = Mask;
    static constexpr std::uint32_t kComponentKind = ComponentKinds::Mask;
    Mask() { AddKind(kComponentKind); }

    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool value)
    {
        if (value == _showMaskGraphic) return;
        _showMaskGraphic = value;
        SceneObject::StructureChanged(); // whether the mask's graphic is drawn
    }
    bool MaskEnabled() const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Component* eventCamera) const override;

    template <class V>
    void Fields(V& v)
    {
        v("_showMaskGraphic", _showMaskGraphic);
    }

private:
    bool _showMaskGraphic = true;
};

} // namespace engine
