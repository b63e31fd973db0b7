/*
 * Turns a pixel area of the screen into anchor fractions for its rectangle, skipping the work
 * while the screen version or the area is unchanged.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeAreaFitter::Apply(bool force)
{
    if (!force && Screen::Version() == _screenVersion) return;
    _screenVersion = Screen::Version();
    ApplyArea(Screen::SafeArea(), force);
}

void SafeAreaFitter::ApplyArea(engine::Rect area, bool force)
{
    RectTransform* rt = GetRectTransform();
    if (!rt || (!force && area == _current)) return;
    const float w = float(Screen::Width()), h = float(Screen::Height());
    // An ignored side takes the screen's edge, 0 or 1. On a screen 1000 wide, an area starting at
    // 50 gives 0.05.
    Vector2 min{_ignoreLeft ? 0 : area.x / w, _ignoreBottom ? 0 : area.y / h};
    Vector2 max{_ignoreRight ? 1 : (area.x + area.width) / w, _ignoreTop ? 1 : (area.y + area.height) / h};
    rt->SetAll(min, max, rt->Pivot(), {0, 0}, {0, 0});
    _current = area;
}

} // namespace engine
