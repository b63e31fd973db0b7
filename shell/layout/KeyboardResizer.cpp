/*
 * Shortens a panel by the native keyboard's height, using a linear tween of its size delta. Start
 * subscribes to the height event and measures the panel's resting size; each event then computes a
 * new target from that size, converted from pixels to canvas units.
 */
#include "shell/layout/KeyboardResizer.h"

#include "shell/layout/LoginScreenOrientationManager.h"
#include "shell/services/KeyboardObserverBinding.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Velmora {

void KeyboardResizer::Start()
{
    if (!uiElementToAdjust) {
        engine::Log::Error("UI Element to adjust is not assigned in the KeyboardHeightAdjuster script.");
        return;
    }
    KeyboardObserverBinding::OnKeyboardHeightChanged().Add(this, &KeyboardResizer::OnKeyboardHeight);
    _subscribed = true;
    Measure();
}

void KeyboardResizer::OnDestroy()
{
    if (_subscribed) KeyboardObserverBinding::OnKeyboardHeightChanged().Remove(this, &KeyboardResizer::OnKeyboardHeight);
    _subscribed = false;
}

// Without static content the resting size is read at once. Otherwise the content is resized first,
// after the delay, and the panel is read after it.
void KeyboardResizer::Measure()
{
    if (!_staticContent) {
        _initialSizeDelta = uiElementToAdjust->SizeDelta();
        return;
    }
    RegisterMethod("MeasureStaticContent", [this] { MeasureStaticContent(); });
    Invoke("MeasureStaticContent", _delay);
}

void KeyboardResizer::MeasureStaticContent()
{
    // The panel may have been destroyed during the delay.
    if (!uiElementToAdjust) return;
    if (_staticContent) {
        // Content anchored to its parent's top edge doesn't stretch with the parent, so it needs
        // an explicit height. Other content only gets its lower edge moved onto its anchor.
        if (_staticContent->AnchorMin().y >= 1) {
            float height = 0;
            if (_baseSizeRect) {
                auto size = _baseSizeRect->GetRect();
                height = size.height;
                auto* manager = LoginScreenOrientationManager::Instance();
                // In portrait the longer side counts, so a rect still shaped 1920 x 1080 gives
                // 1920.
                if (manager && manager->CurrentOrientation() == LoginScreenOrientationManager::Orientation::Portrait)
                    height = std::max(size.width, size.height);
            }
            auto delta = _staticContent->SizeDelta();
            _staticContent->SetSizeDelta({delta.x, height});
        } else {
            auto offset = _staticContent->OffsetMin();
            _staticContent->SetOffsetMin({offset.x, 0});
        }
    }
    _initialSizeDelta = uiElementToAdjust->SizeDelta();
}

float KeyboardResizer::ToCanvasUnits(float pixels) const
{
    auto* canvas = uiElementToAdjust->GetComponentInParent<engine::Canvas>(true);
    if (!canvas) {
        engine::Log::Error("Canvas not found in parent hierarchy.");
        return pixels;
    }
    auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
    if (!scaler) {
        engine::Log::Error("CanvasScaler component not found.");
        return pixels;
    }
    float factor = scaler->ScaleFactor();
    // A factor of zero or less can't be divided by; the pixels are then returned unscaled.
    return factor > 0 ? pixels / factor : pixels;
}

void KeyboardResizer::OnKeyboardHeight(int pixels)
{
    if (!uiElementToAdjust) return;
    // A group that controls its children's height would work against the tween.
    if (_layoutGroup) _layoutGroup->SetChildControlHeight(false);
    // Short keyboards get a margin for the suggestion bar above them.
    float offset = pixels < 500 ? -float(pixels + 200) : -float(pixels);
    // A 300 pixel keyboard gives -500 pixels with the margin, which is -250 units at a scale
    // factor of 2.
    offset = ToCanvasUnits(offset);
    // Counted from the resting size, not the current one, so repeated height events don't add up.
    engine::Vector2 target{_initialSizeDelta.x, _initialSizeDelta.y + offset};
    engine::DOSizeDelta(uiElementToAdjust.Get(), target, _duration).SetEase(engine::Ease::Linear);
}

} // namespace Velmora
