/*
 * Takes the roller from fade-in to fade-out, with `_usable` as the gate between. Activate opens
 * the gate only when the fade-in ends, both triggers return at once while it is shut, and
 * Deactivate shuts it before the fade-out starts.
 */
#include "GameContents/kits/washing_kit/instruments/BigBrush.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/SceneObject.h"

namespace GameContents::WashingKit {

using LessonTemplate::SoundsGen;

void BigBrush::Loop(const std::string& animation)
{
    if (_skeletonG && _skeletonG->GetAnimationState() && !animation.empty())
        _skeletonG->GetAnimationState()->SetAnimation(0, animation, true);
}

void BigBrush::Activate()
{
    GetSceneObject()->SetActive(true);
    engine::Ref<BigBrush> self = this;
    FadeGraphic(_skeletonG.Get(), 0, 1, _fadeInTime, [self] {
        if (self) self->_usable = true;
    });
}

void BigBrush::TurnOnEventTrigger()
{
    if (!_usable) return;
    HintTimer::ResetAndPause();
    AllowMovement(true);
    if (_zoneAffector) _zoneAffector->GetSceneObject()->SetActive(true);
    // A release stops neither the animation nor the sound, so only the first press starts them; a
    // second press would otherwise restart the animation from its beginning.
    if (!_alreadyRolling) {
        _alreadyRolling = true;
        Loop(_activeAnimName);
        WashingSound::Play(WashingSound::GenClip(&SoundsGen::Roller), WaitableSoundType::RollerUse, false, true);
    }
    SetInUse(true);
}

void BigBrush::TurnOffEventTrigger()
{
    if (!_usable) return;
    AskHintTimerUnpause();
    AllowMovement(false);
    SetInUse(false);
}

void BigBrush::Deactivate(std::function<void()> finishCallback)
{
    SetInUse(false);
    WashingSound::Stop(WaitableSoundType::RollerUse);
    Loop(_inactiveAnimName);
    _usable = false;
    AllowMovement(false);
    engine::Ref<BigBrush> self = this;
    FadeGraphicTo(_skeletonG.Get(), 0, _fadeOutTime, [self, finishCallback] {
        if (self) self->GetSceneObject()->SetActive(false);
        // Outside the check on `self`, so whoever waits for the roller to go is told even if the
        // object no longer exists.
        if (finishCallback) finishCallback();
    });
}

} // namespace GameContents::WashingKit
