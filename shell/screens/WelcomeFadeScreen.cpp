/*
 * Chooses between a fade and the shared slide for the in-animation by a flag on the object, while
 * the out-animation slides each time.
 */
#include "shell/screens/WelcomeFadeScreen.h"

#include "shell/screens/SlideScreenAnimation.h"

#include "engine/ui/RectTransform.h"

namespace Velmora::ScreenMgr {

void WelcomeFadeScreen::OnAnimationIn()
{
    if (!_isShowed) {
        // Never reset, so a new instance fades again but this one does not.
        _isShowed = true;
        FadeIn();
        return;
    }
    engine::Ref<WelcomeFadeScreen> self(this);
    SlideScreenAnimation::DoInAnimation(_screenTransform.Get(), [self] {
        if (self) self->OnAnimationInEnd();
    });
}

void WelcomeFadeScreen::OnAnimationOut()
{
    engine::Ref<WelcomeFadeScreen> self(this);
    SlideScreenAnimation::DoOutAnimation(_screenTransform.Get(), [self] {
        if (self) self->OnAnimationOutEnd();
    });
}

} // namespace Velmora::ScreenMgr
