/*
 * Hands the sideways movement to SlideScreenAnimation and passes it the end-of-animation calls,
 * guarded by a reference in case the screen is gone by then.
 */
#include "shell/screens/SlideScreen.h"

#include "shell/screens/SlideScreenAnimation.h"

#include "engine/tween/TargetTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::ScreenMgr {

void SlideScreen::OnAnimationIn()
{
    engine::Ref<SlideScreen> self(this);
    SlideScreenAnimation::DoInAnimation(_screenTransform.Get(), [self] {
        if (self) self->OnAnimationInEnd();
    });
    // Runs beside the slide and reports no end; without a curtain only the slide plays.
    if (auto* curtain = _fadeImage.Get()) engine::DOFade(curtain, 0.0f, 0.3f).SetEase(engine::Ease::InCubic);
}

void SlideScreen::OnAnimationOut()
{
    engine::Ref<SlideScreen> self(this);
    SlideScreenAnimation::DoOutAnimation(_screenTransform.Get(), [self] {
        if (self) self->OnAnimationOutEnd();
    });
}

} // namespace Velmora::ScreenMgr
