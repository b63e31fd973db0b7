/*
 * Changes here only mark the rectangle for a layout rebuild; the rectangle is resized later, when
 * the layout pass calls SetLayoutHorizontal and SetLayoutVertical.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) { _horizontalFit = mode; SetDirty(); }
void ContentSizeFitter::SetVerticalFit(FitMode mode) { _verticalFit = mode; SetDirty(); }

void ContentSizeFitter::SetDirty()
{
    if (GetSceneObject()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

// Handles one axis, 0 for horizontal and 1 for vertical. An unconstrained axis keeps its size, so
// something else may drive it.
void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis)
{
    FitMode fit = axis == 0 ? _horizontalFit : _verticalFit;
    RectTransform* rt = GetRectTransform();
    if (fit == FitMode::Unconstrained || !rt) return;
    float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis(axis), size);
}

} // namespace engine
