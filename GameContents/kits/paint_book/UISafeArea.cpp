/*
 * Converts the screen's safe area from pixels into anchor fractions and pins the rectangle to
 * them, skipping an area that was already applied unless forced.
 */
#include "GameContents/kits/paint_book/UISafeArea.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"

namespace GameContents::PaintBook {

engine::RectTransform* UISafeArea::RectTransform()
{
    if (!m_rectTransformCache) m_rectTransformCache = GetComponent<engine::RectTransform>();
    return m_rectTransformCache.Get();
}

void UISafeArea::Apply(bool force) { ApplyFrom(engine::Screen::SafeArea(), force); }

void UISafeArea::ApplyFrom(engine::Rect area, bool force)
{
    auto* rect = RectTransform();
    // The area is remembered only after a successful pass, so a call that stops here or at the
    // size check below can be repeated later.
    if (!rect || (!force && area == m_currentArea)) return;
    const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    if (w <= 0 || h <= 0) return;
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
    // On a 2000 by 1000 screen an area at (100, 50) sized 1800 by 900 gives a minimum of (0.05,
    // 0.05) and a maximum of (0.95, 0.95); an ignored side takes 0 or 1 instead.
    rect->SetAnchorMin({m_ignoreLeft ? 0 : area.x / w, m_ignoreBottom ? 0 : area.y / h});
    rect->SetAnchorMax({m_ignoreRight ? 1 : (area.x + area.width) / w, m_ignoreTop ? 1 : (area.y + area.height) / h});
    m_currentArea = area;
}

} // namespace GameContents::PaintBook
