/*
 * Widens an interface rectangle to make up for a safe area narrower than the screen. Awake stores
 * the designed width, Start applies the first widening, and Update applies it again only when the
 * safe area has changed.
 */
#include "GameContents/kits/tap_kit/SafeAreaHelpers.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::TapKit {

void SafeAreaWidener::Awake()
{
    _canvas = GetSceneObject()->GetComponentInParent<engine::Canvas>();
    _rectTransform = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (auto* rect = _rectTransform.Get()) _defaultWidth = rect->SizeDelta().x;
}

void SafeAreaWidener::Start()
{
    _lastSafeArea = engine::Screen::SafeArea();
    ApplySafeArea();
}

void SafeAreaWidener::Update()
{
    const auto area = engine::Screen::SafeArea();
    if (area == _lastSafeArea) return;
    _lastSafeArea = area;
    ApplySafeArea();
}

void SafeAreaWidener::ApplySafeArea()
{
    auto* rect = _rectTransform.Get();
    if (!rect) return;
    const float screen = float(engine::Screen::Width());
    if (screen <= 0) return;
    const float ratio = engine::Screen::SafeArea().width / screen;
    if (!(ratio < 0.99f)) return;
    const float pixels = _canvas ? _canvas->PixelRect().width : screen;
    auto size = rect->SizeDelta();
    // Counted from the designed width, so repeated calls do not add up: width 1000, canvas 2000,
    // ratio 0.9 and share 0.25 give 1050.
    size.x = _defaultWidth + (pixels - ratio * pixels) * _share;
    rect->SetSizeDelta(size);
}

} // namespace GameContents::TapKit
