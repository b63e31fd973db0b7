#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace GameContents::Plumtide_coloring_b44f1ed6 {

// The strip's content: lays its items out bottom up (vertical) or from the left (horizontal),
// spaced by the screen height.
class ScrollContent : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    std::vector<engine::Ref<engine::RectTransform>> rtChildren;
    float width = 0, height = 0, childWidth = 0, childHeight = 0, itemSpacing = 0;
    float horizontalMargin = 0, verticalMargin = 0;
    bool horizontal = false, vertical = true;

    template <class V>
    void Fields(V& v)
    {
        v("horizontalMargin", horizontalMargin)("verticalMargin", verticalMargin)("horizontal", horizontal)(
            "vertical", vertical);
    }

    float ItemSpacing() const { return itemSpacing; }
    float HorizontalMargin() const { return horizontalMargin; }
    float VerticalMargin() const { return verticalMargin; }
    bool Horizontal() const { return horizontal; }
    bool Vertical() const { return vertical; }
    float Width() const { return width; }
    float Height() const { return height; }
    float ChildWidth() const { return childWidth; }
    float ChildHeight() const { return childHeight; }

    // The gap between items for `children` items on a screen `screenHeight` pixels high.
    static float SpacingFor(int screenHeight, int children);
    void Show();
};

} // namespace GameContents::Plumtide_coloring_b44f1ed6
