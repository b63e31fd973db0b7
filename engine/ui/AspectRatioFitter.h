#pragma once
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Keeps its rectangle at a width-to-height ratio: one side follows the other, or the
// rectangle fits inside (or covers) its parent.
class AspectRatioFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode GetAspectMode() const { return _mode; }
    void SetAspectMode(AspectMode mode);
    float AspectRatio() const { return _ratio; }
    void SetAspectRatio(float ratio);

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
    void UpdateRect();

    template <class V>
    void Fields(V& v)
    {
        v("_mode", _mode)("_ratio", _ratio);
    }

protected:
    void OnEnable() override { UpdateRect(); }
    void OnRectTransformDimensionsChange() override { UpdateRect(); }
    void OnTransformParentChanged() override { UpdateRect(); }

private:
    AspectMode _mode = AspectMode::None;
    float _ratio = 1;
    bool _updating = false;
};

} // namespace engine
