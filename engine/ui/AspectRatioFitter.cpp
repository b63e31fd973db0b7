/*
 * Recomputes the rectangle from the ratio whenever the mode, ratio, parent or dimensions change.
 * Two modes derive one side from the other; the parent modes stretch the anchors over the parent
 * and correct one axis through the size delta.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void AspectRatioFitter::SetAspectMode(AspectMode mode)
{
    _mode = mode;
    UpdateRect();
}

void AspectRatioFitter::SetAspectRatio(float ratio)
{
    // A ratio of 0 would make the other side infinite.
    _ratio = std::clamp(ratio, 0.001f, 1000.0f);
    UpdateRect();
}

void AspectRatioFitter::UpdateRect()
{
    RectTransform* rt = GetRectTransform();
    // A dimension change raised by the resizing below comes back to this method; _updating stops
    // that from recursing.
    if (!rt || !IsActiveAndEnabled() || _updating || _mode == AspectMode::None) return;
    _updating = true;
    switch (_mode) {
    case AspectMode::HeightControlsWidth:
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rt->GetRect().height * _ratio);
        break;
    case AspectMode::WidthControlsHeight:
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rt->GetRect().width / _ratio);
        break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
        RectTransform* parent = rt->ParentRectTransform();
        Vector2 parentSize = parent ? parent->GetRect().Size() : Vector2{};
        // For a 200 by 100 parent and ratio 1, fit sets x to -100 (100 by 100) and envelope sets y
        // to 100 (200 by 200).
        Vector2 sizeDelta;
        // Fit: the limiting side of the parent wins; envelope: the other one.
        if ((parentSize.y * _ratio < parentSize.x) != (_mode == AspectMode::FitInParent))
            sizeDelta.y = parentSize.x / _ratio - parentSize.y;
        else
            sizeDelta.x = parentSize.y * _ratio - parentSize.x;
        rt->SetAll({0, 0}, {1, 1}, rt->Pivot(), {0, 0}, sizeDelta);
        break;
    }
    case AspectMode::None:
        break;
    }
    _updating = false;
}

} // namespace engine
