/*
 * Brings the hair dryer in, runs it while it is held and takes it out. Press and release mirror
 * each other over the same state: the looped skeleton animation, the mover, the affect zone, the
 * use sound and the in-use flag kept on the washed object. Both return at once while `_usable` is
 * off.
 */
#include "GameContents/kits/washing_kit/instruments/HairDryer.h"

#include "engine/anim/AnimationState.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::WashingKit {

using LessonTemplate::SoundsGen;

void HairDryer::Appear(std::function<void()> finishCallback)
{
    WashingSound::PlayEffect(WashingSound::GenClip(&SoundsGen::ObjectAppearance));
    GetSceneObject()->SetActive(true);
    FadeGraphic(_skeletonG.Get(), 0, 1, _fadeInTime, {});
    GetTransform()->SetLocalScale({0, 0, 0});
    // The callback hangs on the scale tween, not on the alpha fade, so it still comes when there
    // is no skeleton to fade.
    engine::DOScale(GetTransform(), 1.0f, _fadeInTime).OnComplete([finishCallback] {
        if (finishCallback) finishCallback();
    });
}

void HairDryer::Loop(const char* animation)
{
    if (_skeletonG && _skeletonG->GetAnimationState()) _skeletonG->GetAnimationState()->SetAnimation(0, animation, true);
}

void HairDryer::TurnOnEventTrigger()
{
    if (!_usable) return;
    SetTrigger(_myAnimator, "use");
    Loop("fen_idle");
    AllowMovement(true);
    if (_affectZoneGo) _affectZoneGo->SetActive(true);
    WashingSound::Play(WashingSound::GenClip(&SoundsGen::HairDryer), WaitableSoundType::HairdryerUse, false, true);
    if (_pressResetsHint) HintTimer::ResetAndPause();
    else HintTimer::PauseOnly();
    if (_marksUse) SetInUse(true);
}

void HairDryer::TurnOffEventTrigger()
{
    if (!_usable) return;
    Loop("fen_off");
    AllowMovement(false);
    if (_affectZoneGo) _affectZoneGo->SetActive(false);
    WashingSound::Pause(WaitableSoundType::HairdryerUse);
    AskHintTimerUnpause();
    SetTrigger(_myAnimator, "release");
    if (_marksUse) SetInUse(false);
}

void HairDryer::Fade(std::function<void()> finishCallback)
{
    if (_leaveEndsUse) {
        SetInUse(false);
        _usable = false;
    }
    // Its use sound goes with it: paused on the last release, it would otherwise stay held.
    WashingSound::Stop(WaitableSoundType::HairdryerUse);
    // The dryer may be destroyed before the fade ends, so it is tested first; the callback runs
    // either way. Without a skeleton both happen inside this call.
    engine::Ref<HairDryer> self = this;
    FadeGraphicTo(_skeletonG.Get(), 0, _fadeOutTime, [self, finishCallback] {
        if (self) self->GetSceneObject()->SetActive(false);
        if (finishCallback) finishCallback();
    });
}

} // namespace GameContents::WashingKit
