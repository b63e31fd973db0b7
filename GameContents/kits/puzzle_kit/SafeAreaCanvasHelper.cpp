/*
 * Moves an element's left anchor to the right edge of the screen's safe area, and can gather its
 * children on one horizontal anchor. Awake finds the rect and canvas that Apply needs, Start
 * applies the first layout, and Update repeats it when the safe area changes.
 */
#include "GameContents/kits/puzzle_kit/SafeAreaCanvasHelper.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cstdio>
#include <string>

namespace GameContents::PuzzleKit {

namespace {
// A two-component vector as the engine writes one: "(0.90, 0.00)".
std::string VectorText(float x, float y)
{
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", double(x), double(y));
    return text;
}
} // namespace

void SafeAreaCanvasHelper::Awake()
{
    // The element's own canvas has to go at once, before the search below, or that search could
    // return it instead of the parent's.
    if (panelFromLeft)
        if (auto* own = GetComponent<engine::Canvas>()) engine::Object::DestroyImmediate(own);
    canvas = GetComponentInParent<engine::Canvas>();
    SafeAreaRect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!panelFromLeft) return;
    image = GetComponent<engine::Image>();
    layoutGroup = GetComponent<engine::VerticalLayoutGroup>();
    if (auto* group = layoutGroup.Get()) {
        engine::RectOffset padding = group->Padding();
        // The padding is read, changed and written back, so the other three sides keep their
        // values.
        padding.left = 50;
        group->SetPadding(padding);
        group->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    }
    if (auto* picture = image.Get()) picture->SetPreserveAspect(false);
}

void SafeAreaCanvasHelper::Start()
{
    lastSafeArea = engine::Screen::SafeArea();
    Apply();
}

void SafeAreaCanvasHelper::Update()
{
    const engine::Rect area = engine::Screen::SafeArea();
    // Layout is touched only on a change, such as a turned screen.
    if (area == lastSafeArea) return;
    lastSafeArea = area;
    Apply();
}

void SafeAreaCanvasHelper::Apply()
{
    auto* rect = SafeAreaRect.Get();
    if (!rect) return;
    const engine::Rect area = engine::Screen::SafeArea();
    const float width = canvas ? canvas->PixelRect().width : float(engine::Screen::Width());
    // On a canvas 2000 wide, a safe area from x 100 with width 1800 gives (100 + 1800) / 2000 =
    // 0.95. The vertical anchor stays.
    if (width > 0) rect->SetAnchorMin({(area.x + area.width) / width, rect->AnchorMin().y});
    if (panelFromLeft) {
        const float height = canvas ? canvas->PixelRect().height : float(engine::Screen::Height());
        engine::Log::Info(VectorText(area.x / width, area.y / height) + "   " +
                          VectorText((area.x + area.width) / width, (area.y + area.height) / height));
        return;
    }
    // A safe area as wide as the screen leaves the children's anchors alone.
    if (!anchorChildren || area.width == float(engine::Screen::Width())) return;
    for (int i = 0; i < rect->ChildCount(); ++i) {
        auto* child = dynamic_cast<engine::RectTransform*>(rect->GetChild(i));
        if (!child) continue;
        // Both horizontal anchors get the same K, so the child no longer stretches with its
        // parent's width; 0.5 pins it to the middle.
        child->SetAnchorMin({K, child->AnchorMin().y});
        child->SetAnchorMax({K, child->AnchorMax().y});
    }
}

} // namespace GameContents::PuzzleKit
