/*
 * Runs a routine on the screen manager that plays a state, waits out its length and then calls the
 * base's matching End method. Each direction first stops the other's routine, so a reversed
 * animation can't deliver the end of the one it replaced.
 */
#include "shell/screens/AnimatorScreen.h"

#include "engine/anim/Animator.h"

namespace Velmora::ScreenMgr {

void AnimatorScreen::Stop(engine::RoutineHandle& routine)
{
    if (routine.IsRunning())
        if (auto* manager = screenManager.Get()) manager->StopRoutine(routine);
    routine = {};
}

void AnimatorScreen::OnAnimationIn()
{
    Stop(_outRoutine);
    _inRoutine = RunOnManager(PlayAndWait(engine::Ref<AnimatorScreen>(this), animationIn, true));
    // No handle means no active manager to run the routine; ending here keeps the transition flag
    // from staying set.
    if (!_inRoutine) OnAnimationInEnd();
}

void AnimatorScreen::OnAnimationOut()
{
    Stop(_inRoutine);
    _outRoutine = RunOnManager(PlayAndWait(engine::Ref<AnimatorScreen>(this), animationOut, false));
    if (!_outRoutine) OnAnimationOutEnd();
}

engine::Routine AnimatorScreen::PlayAndWait(engine::Ref<AnimatorScreen> screen, std::string state, bool in)
{
    if (auto* a = screen ? screen->animator.Get() : nullptr) a->Play(state, -1, 0);
    co_await engine::NextFrame{};
    if (!screen) co_return;
    float length = 0;
    if (auto* a = screen->animator.Get()) length = a->GetCurrentAnimatorStateInfo(0).length;
    // Without an animator the length stays 0, and the animation ends after the one frame.
    if (length > 0) co_await engine::WaitForSeconds{length};
    if (!screen) co_return;
    if (in) screen->OnAnimationInEnd();
    else screen->OnAnimationOutEnd();
}

} // namespace Velmora::ScreenMgr
