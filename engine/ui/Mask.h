#pragma once
#include "engine/ui/ICanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Clips the graphics below to this object's graphic (its rectangle); hits outside it do not
// reach them. The mask's own graphic is hidden unless ShowMaskGraphic is set.
class Mask : public UIBehaviour, public ICanvasRaycastFilter {
public:
    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { _showMaskGraphic = value; }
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
