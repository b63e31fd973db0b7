#pragma once
#include "shell/screens/BaseScreen.h"

namespace engine {
class RectTransform;
}

namespace Velmora::ScreenMgr {

// Slides in and out sideways (see SlideScreenAnimation), clearing its fade curtain as it comes.
class SlideScreen : public BaseScreen {
public:
    engine::Ref<engine::RectTransform> _screenTransform;
    engine::Ref<engine::CanvasGroup> _fadeImage;

    void OnAnimationIn() override;
    void OnAnimationOut() override;

    template <class V>
    void Fields(V& v)
    {
        BaseScreen::Fields(v);
        v("_screenTransform", _screenTransform)("_fadeImage", _fadeImage);
    }
};

} // namespace Velmora::ScreenMgr
