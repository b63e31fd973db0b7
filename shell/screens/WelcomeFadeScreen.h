#pragma once
#include "shell/screens/FadeScreen.h"

namespace engine {
class RectTransform;
}

namespace Velmora::ScreenMgr {

// The welcome screen: fades in the first time it shows, slides every time after.
class WelcomeFadeScreen : public FadeScreen {
public:
    engine::Ref<engine::RectTransform> _screenTransform;

    void OnAnimationIn() override;
    void OnAnimationOut() override;

    template <class V>
    void Fields(V& v)
    {
        FadeScreen::Fields(v);
        v("_screenTransform", _screenTransform);
    }

private:
    bool _isShowed = false;
};

} // namespace Velmora::ScreenMgr
