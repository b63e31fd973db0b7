/*
 * Checks the screen's safe area on each update and, when it has changed, works out the panel's
 * width again from the width it had in Awake.
 */
#include "GameContents/drag_place_kit/SafeAreaForPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::DragPlaceKit {

void SafeAreaForPanel::Awake()
{
    _canvas = GetComponentInParent<engine::Canvas>(true);
    _rectTransform = dynamic_cast<engine::RectTransform*>(GetTransform());
    // Later widths start from this one, so repeated changes do not add up.
    if (auto* rect = _rectTransform.Get()) _defaultWidth = rect->SizeDelta().x;
}

void SafeAreaForPanel::Start()
{
    _lastSafeArea = engine::Screen::SafeArea();
    ApplySafeArea();
}

void SafeAreaForPanel::Update()
{
    const auto area = engine::Screen::SafeArea();
    if (area.x == _lastSafeArea.x && area.y == _lastSafeArea.y && area.width == _lastSafeArea.width &&
        area.height == _lastSafeArea.height)
        return;
    _lastSafeArea = area;
    ApplySafeArea();
}

void SafeAreaForPanel::ApplySafeArea()
{
    auto* rect = _rectTransform.Get();
    if (!rect || engine::Screen::Width() <= 0) return;
    const float ratio = engine::Screen::SafeArea().width / float(engine::Screen::Width());
    // A safe area of 99% or more of the screen's width leaves the panel as it is.
    if (ratio >= 0.99f) return;
    const float w = _canvas ? _canvas->PixelRect().width : float(engine::Screen::Width());
    // On a canvas 2000 pixels wide with a ratio of 0.9, 200 pixels lie outside and the panel gains
    // 50.
    rect->SetSizeDelta({(w - ratio * w) * 0.25f + _defaultWidth, rect->SizeDelta().y});
}

} // namespace GameContents::DragPlaceKit
