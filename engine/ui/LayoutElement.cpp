/*
 * Stores the layout values set by code and, after each change, asks LayoutRebuilder to queue the
 * layout around this object's rectangle, so new numbers take effect at a rebuild rather than
 * inside the setter.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::SetDirty()
{
    // A component without a scene object has no layout to mark; the value is still stored.
    if (GetSceneObject()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void LayoutElement::SetIgnoreLayout(bool v) { _ignoreLayout = v; SetDirty(); }
void LayoutElement::SetMinWidth(float v) { _minWidth = v; SetDirty(); }
void LayoutElement::SetMinHeight(float v) { _minHeight = v; SetDirty(); }
void LayoutElement::SetPreferredWidth(float v) { _preferredWidth = v; SetDirty(); }
void LayoutElement::SetPreferredHeight(float v) { _preferredHeight = v; SetDirty(); }
void LayoutElement::SetFlexibleWidth(float v) { _flexibleWidth = v; SetDirty(); }
void LayoutElement::SetFlexibleHeight(float v) { _flexibleHeight = v; SetDirty(); }
void LayoutElement::SetLayoutPriority(int v) { _layoutPriority = v; SetDirty(); }

} // namespace engine
