/*
 * Fits an element to the screen's safe area by polling: Start applies it once, and Update applies
 * it again when the area differs from the last one seen. Awake finds the rect and canvas that
 * Apply works on.
 */
#include "GameContents/puzzle_kit/SafeAreaCanvasHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::PuzzleKit {

void SafeAreaCanvasHelper::Awake()
{
    canvas = GetComponentInParent<engine::Canvas>();
    SafeAreaRect = dynamic_cast<engine::RectTransform*>(GetTransform());
}

void SafeAreaCanvasHelper::Start()
{
    lastSafeArea = engine::Screen::SafeArea();
    Apply();
}

void SafeAreaCanvasHelper::Update()
{
    const engine::Rect area = engine::Screen::SafeArea();
    if (area == lastSafeArea) return;
    lastSafeArea = area;
    Apply();
}

void SafeAreaCanvasHelper::Apply()
{
    auto* rect = SafeAreaRect.Get();
    if (!rect) return;
    const engine::Rect area = engine::Screen::SafeArea();
    // The anchor is a fraction of this width: an area at x 100, 1800 wide, on a 2000-wide canvas
    // gives 0.95.
    const float width = canvas ? canvas->PixelRect().width : float(engine::Screen::Width());
    if (width > 0) rect->SetAnchorMin({(area.x + area.width) / width, rect->AnchorMin().y});
    if (!anchorChildren || area.width == float(engine::Screen::Width())) return;
    for (int i = 0; i < rect->ChildCount(); ++i) {
        auto* child = dynamic_cast<engine::RectTransform*>(rect->GetChild(i));
        if (!child) continue;
        // Setting both x anchors to `K` narrows the child's anchors to one vertical line; its y
        // anchors stay.
        child->SetAnchorMin({K, child->AnchorMin().y});
        child->SetAnchorMax({K, child->AnchorMax().y});
    }
}

} // namespace GameContents::PuzzleKit
