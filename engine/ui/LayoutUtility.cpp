/*
 * Answers what size an object asks for by scanning its components for layout elements and settling
 * on one value by priority. The width, height and axis helpers all end in GetLayoutProperty and
 * differ only in the getter they pass.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>

namespace engine {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue)
{
    if (!rect) return 0;
    float value = defaultValue;
    int best = INT_MIN;
    for (auto& c : rect->GetSceneObject()->Components()) {
        auto* e = dynamic_cast<ILayoutElement*>(c.get());
        if (!e) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->IsActiveAndEnabled()) continue;
        int priority = e->LayoutPriority();
        if (priority < best) continue;
        float v = property(*e);
        // A negative value means no offer, and skipping it before best is raised lets lower
        // priorities still answer. If a priority 1 element returns -1 and a priority 0 group 120,
        // the result is 120; if the element returns 50, 50 wins although it is smaller. The order
        // of the components does not matter.
        if (v < 0) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

float LayoutUtility::GetMinWidth(const RectTransform* r)
{
    return GetLayoutProperty(r, [](const ILayoutElement& e) { return e.MinWidth(); }, 0);
}
float LayoutUtility::GetPreferredWidth(const RectTransform* r)
{
    // Preferred never falls below minimum: a minimum of 80 with a preferred width of 50 gives 80.
    return std::max(GetMinWidth(r), GetLayoutProperty(r, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0));
}
float LayoutUtility::GetFlexibleWidth(const RectTransform* r)
{
    return GetLayoutProperty(r, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0);
}
float LayoutUtility::GetMinHeight(const RectTransform* r)
{
    return GetLayoutProperty(r, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}
float LayoutUtility::GetPreferredHeight(const RectTransform* r)
{
    return std::max(GetMinHeight(r), GetLayoutProperty(r, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0));
}
float LayoutUtility::GetFlexibleHeight(const RectTransform* r)
{
    return GetLayoutProperty(r, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}
// Axis 0 selects width; any other value selects height.
float LayoutUtility::GetMinSize(const RectTransform* r, int axis) { return axis == 0 ? GetMinWidth(r) : GetMinHeight(r); }
float LayoutUtility::GetPreferredSize(const RectTransform* r, int axis)
{
    return axis == 0 ? GetPreferredWidth(r) : GetPreferredHeight(r);
}
float LayoutUtility::GetFlexibleSize(const RectTransform* r, int axis)
{
    return axis == 0 ? GetFlexibleWidth(r) : GetFlexibleHeight(r);
}

} // namespace engine
