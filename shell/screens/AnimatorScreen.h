#pragma once
#include "shell/screens/BaseScreen.h"

#include <string>

namespace engine {
class Animator;
}

namespace Velmora::ScreenMgr {

// Plays an animator state in and another out, and ends each when its state has played once.
class AnimatorScreen : public BaseScreen {
public:
    engine::Ref<engine::Animator> animator;
    std::string animationIn;
    std::string animationOut;

    void OnAnimationIn() override;
    void OnAnimationOut() override;

    template <class V>
    void Fields(V& v)
    {
        BaseScreen::Fields(v);
        v("animator", animator)("animationIn", animationIn)("animationOut", animationOut);
    }

private:
    static engine::Routine PlayAndWait(engine::Ref<AnimatorScreen> screen, std::string state, bool in);
    void Stop(engine::RoutineHandle& routine);

    engine::RoutineHandle _inRoutine;
    engine::RoutineHandle _outRoutine;
};

} // namespace Velmora::ScreenMgr
