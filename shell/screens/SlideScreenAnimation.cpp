/*
 * Moves a rect sideways by its own width, in a direction both slides read from one shared back
 * flag.
 */
#include "shell/screens/SlideScreenAnimation.h"

#include "engine/tween/TargetTweens.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::ScreenMgr {

void SlideScreenAnimation::DoInAnimation(engine::RectTransform* rect, std::function<void()> onEnd)
{
    if (!rect) {
        if (onEnd) onEnd();
        return;
    }
    float w = rect->GetRect().width;
    // At width 1080 a forward step starts at x = 1080, a back step at -1080.
    rect->SetAnchoredPosition({IsBackClicked() ? -w : w, 0});
    if (onEnd) onEnd();
    engine::DOAnchorPos(rect, engine::Vector2{0, 0}, Duration).SetEase(engine::Ease::OutCubic);
}

void SlideScreenAnimation::DoOutAnimation(engine::RectTransform* rect, std::function<void()> onEnd)
{
    if (!rect) {
        if (onEnd) onEnd();
        s_isBackClicked = false;
        return;
    }
    float w = rect->GetRect().width;
    engine::DOAnchorPos(rect, engine::Vector2{IsBackClicked() ? w : -w, 0}, Duration)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([onEnd] {
            if (onEnd) onEnd();
            // Cleared only when the slide ends, so an in-slide started in the same tick still
            // reads the same direction.
            s_isBackClicked = false;
        });
}

} // namespace Velmora::ScreenMgr
