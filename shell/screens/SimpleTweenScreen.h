#pragma once
#include "shell/screens/BaseScreen.h"

#include "engine/core/Vector.h"

namespace Velmora::ScreenMgr {

// Springs in from scale 1 to its resting scale and shrinks to nothing on the way out.
class SimpleTweenScreen : public BaseScreen {
public:
    void OnAnimationIn() override;
    void OnAnimationOut() override;

private:
    // Taken before the first in-animation: after an out-animation the scale is 0, and tweening
    // "back to the scale it had" would leave the screen invisible from its second showing on.
    bool _hasRestScale = false;
    engine::Vector3 _restScale;
};

} // namespace Velmora::ScreenMgr
