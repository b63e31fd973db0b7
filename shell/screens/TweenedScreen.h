#pragma once
#include "shell/screens/BaseScreen.h"

namespace Velmora::ScreenMgr {

// Its pieces pop in one by one at random times; the whole screen fades out.
class TweenedScreen : public BaseScreen {
public:
    void OnAnimationIn() override;
    void OnAnimationOut() override;
};

} // namespace Velmora::ScreenMgr
