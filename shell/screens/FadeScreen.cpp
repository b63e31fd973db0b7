/*
 * Ends the in animation halfway, when the curtain has finished fading in, so the base activates
 * the screen behind it. The curtain's fade-out is no longer part of the transition.
 */
#include "shell/screens/FadeScreen.h"

#include "engine/tween/TargetTweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Velmora::ScreenMgr {

void FadeScreen::OnAnimationIn() { FadeIn(); }

void FadeScreen::FadeIn()
{
    auto* curtain = fadeImage.Get();
    if (!curtain) {
        OnAnimationInEnd();
        return;
    }
    engine::Ref<FadeScreen> self(this);
    engine::Ref<engine::CanvasGroup> group(curtain);
    // The screen goes live at 0.3 s and the curtain is clear at 0.6 s. The curtain has its own Ref
    // because OnAnimationInEnd runs listeners that could destroy it.
    engine::DOFade(curtain, 1.0f, FadeSeconds).SetEase(engine::Ease::OutCubic).SetLink(this).OnComplete([self, group] {
        if (!self) return;
        self->OnAnimationInEnd();
        if (auto* g = group.Get()) engine::DOFade(g, 0.0f, FadeSeconds).SetEase(engine::Ease::InCubic);
    });
}

void FadeScreen::OnAnimationOut()
{
    engine::Ref<FadeScreen> self(this);
    engine::Tweens::DelayedCall(FadeSeconds, [self] {
        if (self) self->OnAnimationOutEnd();
    });
}

} // namespace Velmora::ScreenMgr
