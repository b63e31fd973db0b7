#pragma once
#include "shell/screens/BaseScreen.h"

namespace Velmora::ScreenMgr {

// Comes in behind a curtain: the curtain fades in, the screen goes live under it, the curtain
// fades out. Goes out after 0.3 s of real time.
class FadeScreen : public BaseScreen {
public:
    static constexpr float FadeSeconds = 0.3f;

    engine::Ref<engine::CanvasGroup> fadeImage;

    void OnAnimationIn() override;
    void OnAnimationOut() override;

    template <class V>
    void Fields(V& v)
    {
        BaseScreen::Fields(v);
        v("fadeImage", fadeImage);
    }

protected:
    void FadeIn();
};

} // namespace Velmora::ScreenMgr
