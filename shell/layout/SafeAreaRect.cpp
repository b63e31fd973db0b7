/*
 * Converts a safe area into anchors by dividing it by the screen size. The last applied area is
 * remembered so that unforced repeats cost nothing.
 */
#include "shell/layout/SafeAreaRect.h"

#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::UI {

namespace {
bool Same(const engine::Rect& a, const engine::Rect& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
} // namespace

engine::RectTransform* SafeAreaRect::RectTransformCache()
{
    if (!m_rectTransformCache) m_rectTransformCache = dynamic_cast<engine::RectTransform*>(GetTransform());
    return m_rectTransformCache.Get();
}

void SafeAreaRect::ApplyFrom(engine::Rect area, bool isForce)
{
    auto* rect = RectTransformCache();
    if (!rect) return;
    if (!isForce && Same(area, m_currentArea)) return;
    float w = float(engine::Screen::Width());
    float h = float(engine::Screen::Height());
    // Returns before the area is stored, so the same area is tried again on the next call.
    if (w <= 0 || h <= 0) return;
    // With no offset and no extra size, the anchors alone decide the rect.
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
    // On a screen 2000 wide, an area with x 100 and width 1800 gives anchors 0.05 and 0.95; an
    // ignored left side gives 0.
    engine::Vector2 min{m_ignoreLeft ? 0 : area.x / w, m_ignoreBottom ? 0 : area.y / h};
    engine::Vector2 max{m_ignoreRight ? 1 : (area.x + area.width) / w, m_ignoreTop ? 1 : (area.y + area.height) / h};
    rect->SetAnchors(min, max);
    m_currentArea = area;
}

} // namespace Velmora::UI
