/*
 * Places a strip's children in one line, with a gap taken from the screen height and the number of
 * children. Show first caches the rect, its children and their sizes, then positions the children
 * from those cached values. A child added or resized later is therefore taken into account at the
 * next Show.
 */
#include "GameContents/games/coloring/Plumtide_coloring_b44f1ed6/ScrollContent.h"

#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace GameContents::Plumtide_coloring_b44f1ed6 {

float ScrollContent::SpacingFor(int screenHeight, int children)
{
    if (children <= 0) return 60;
    // Up to four children share the height in whole pixels, and from five on the gap is 8% of it.
    // A height of 1000 gives 333 for three children, held to 200, and 80 for five.
    const float raw = children >= 5 ? float(screenHeight) * 0.08f : float(screenHeight / children);
    return std::clamp(raw, 60.0f, 200.0f);
}

void ScrollContent::Show()
{
    rectTransform = dynamic_cast<engine::RectTransform*>(GetTransform());
    auto* rect = rectTransform.Get();
    if (!rect) return;
    itemSpacing = SpacingFor(engine::Screen::Height(), rect->ChildCount());
    rtChildren.clear();
    for (int i = 0; i < rect->ChildCount(); ++i) rtChildren.push_back(dynamic_cast<engine::RectTransform*>(rect->GetChild(i)));
    width = rect->GetRect().width - 2 * horizontalMargin;
    height = rect->GetRect().height - 2 * verticalMargin;
    if (!rtChildren.empty() && rtChildren[0]) {
        // The first child's size stands for the whole strip, so the even steps below rely on
        // children of equal size.
        childWidth = rtChildren[0]->GetRect().width;
        childHeight = rtChildren[0]->GetRect().height;
    }
    horizontal = !vertical;
    for (size_t i = 0; i < rtChildren.size(); ++i) {
        auto* child = rtChildren[i].Get();
        if (!child) continue;
        const auto p = child->LocalPosition();
        const float step = float(i);
        // Offsets run from the centre of the rect: with height 1000, childHeight 100 and a gap of
        // 60 the centres land at -450, -290 and -130.
        if (vertical)
            child->SetLocalPosition({p.x, -height / 2 + childHeight / 2 + step * (childHeight + itemSpacing), 0});
        else
            child->SetLocalPosition({-width / 2 + childWidth / 2 + step * (childWidth + itemSpacing), p.y, 0});
    }
}

} // namespace GameContents::Plumtide_coloring_b44f1ed6
