/*
 * Fades an image to black and back, raising an event at each end. ShowBlinds darkens, raises
 * OnShow and goes on to HideBlinds, which clears and then calls the OnHide listeners. With no
 * image to fade, the same calls follow at once, in the same order.
 */
#include "GameContents/kits/tap_kit/UIController.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::TapKit {

UIController::UIController()
{
    // Each starts with a listener that does nothing, so raising them never finds them empty.
    OnHide.Add([] {});
    OnShow.Add([] {});
}

engine::Image* UIController::Blinds()
{
    if (!_blinds) _blinds = GetComponent<engine::Image>();
    return _blinds.Get();
}

void UIController::Awake()
{
    if (!sizeOnStart) Size();
}

void UIController::Start()
{
    if (sizeOnStart) Size();
}

void UIController::Size()
{
    auto* image = Blinds();
    if (!image) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(image->GetTransform());
    const float h = float(engine::Screen::Height());
    // The height is fixed at 1080 and the width follows the screen's shape: a 2000 x 1000 screen
    // gives 2160 x 1080.
    if (rect && h > 0) rect->SetSizeDelta({float(engine::Screen::Width()) * 1080.0f / h, 1080.0f});
}

void UIController::HideBlinds()
{
    // Copied before the fade, so a listener added while it runs is not called by this one.
    auto listeners = OnHide.Listeners();
    auto* image = Blinds();
    if (!image) {
        engine::Event<>::Call(listeners);
        return;
    }
    engine::DOColor(_blinds, engine::Color{0, 0, 0, 0}, kDuration).OnComplete([listeners] {
        engine::Event<>::Call(listeners);
    });
}

void UIController::ShowBlinds()
{
    auto* image = Blinds();
    if (!image) {
        OnShow.Raise();
        HideBlinds();
        return;
    }
    engine::DOColor(_blinds, engine::Color{0, 0, 0, 1}, kDuration).OnComplete([this] {
        OnShow.Raise();
        HideBlinds();
    });
}

} // namespace GameContents::TapKit
