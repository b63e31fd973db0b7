/*
 * Starts engine tweens that show or hide a pop-up and returns without waiting for them; either
 * pointer may be null, and that part is then skipped.
 */
#include "shell/login/PopUpAnimation.h"

#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Login {

namespace {
void SetAlpha(engine::Image* image, float alpha)
{
    auto c = image->Color();
    c.a = alpha;
    image->SetColor(c);
}
} // namespace

void PopUpAnimation::In(engine::Image* backdrop, engine::RectTransform* dialog)
{
    if (backdrop) {
        SetAlpha(backdrop, 0);
        engine::DOFade(backdrop, BackdropAlpha, 0.3f).SetEase(engine::Ease::OutCubic);
    }
    if (dialog) {
        // Starting from zero gives the tween its full range; OutBack overshoots, so the dialog
        // grows slightly past 1 before settling.
        dialog->SetLocalScale({0, 0, 0});
        engine::DOScale(dialog, 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
    }
}

void PopUpAnimation::Out(engine::Image* backdrop, engine::RectTransform* dialog, std::function<void()> onEnd)
{
    if (backdrop) engine::DOFade(backdrop, 0.0f, 0.3f).SetEase(engine::Ease::InCubic);
    // Without a dialog there is no scale tween to carry the callback, so it runs at once, even
    // while the backdrop is still fading.
    if (!dialog) {
        if (onEnd) onEnd();
        return;
    }
    engine::DOScale(dialog, 0.0f, 0.3f).SetEase(engine::Ease::InQuad).OnComplete(std::move(onEnd));
}

} // namespace Velmora::Login
