/*
 * Drives the shower through its animator's events. Activate fires the show trigger; the show event
 * makes it usable and calls back, and the idle event turns the animator off, frees the mover and
 * starts the water. Presses and releases then run and stop the water, until Hide turns the
 * animator back on and the hide event makes the last callback.
 */
#include "GameContents/kits/washing_kit/instruments/Shower.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace GameContents::WashingKit {

using LessonTemplate::SoundsGen;

void Shower::Awake()
{
    RegisterMethod("ShowerShowAnimationEvent", [this] { ShowerShowAnimationEvent(); });
    RegisterMethod("ShowerInIdleAnimationEvent", [this] { ShowerInIdleAnimationEvent(); });
    RegisterMethod("ShowerHideAnimationEvent", [this] { ShowerHideAnimationEvent(); });
}

void Shower::Mover(bool allow)
{
    if (_myShapeMover) _myShapeMover->SetAllowMovement(allow);
}

void Shower::Update()
{
    // Collider and particles are placed by hand each frame: they take the shower's x and keep
    // their own y and z.
    float x = GetTransform()->Position().x;
    for (engine::Transform* t : {_showerCollider ? _showerCollider->GetTransform() : nullptr,
                                 _showerPs ? _showerPs->GetTransform() : nullptr}) {
        if (!t) continue;
        auto p = t->Position();
        t->SetPosition({x, p.y, p.z});
    }
}

void Shower::MoveParentToX(float x)
{
    auto* parent = GetTransform()->Parent();
    if (!parent) return;
    auto p = parent->Position();
    parent->SetPosition({x, p.y, p.z});
}

void Shower::Activate(std::function<void()> finishCallback)
{
    MoveParentToX(0);
    if (_interactableOnActivate) _usable = true;
    OnShow = std::move(finishCallback);
    WashingSound::PlayEffect(WashingSound::GenClip(&SoundsGen::Appearance));
    GetSceneObject()->SetActive(true);
    SetTrigger(_myAnimator, _showTriggerName);
}

void Shower::ShowerShowAnimationEvent()
{
    _usable = true;
    // The callback is moved out and the member cleared before the call, so a repeated event does
    // not call it twice, and a new Activate made inside it keeps its own callback.
    auto show = std::move(OnShow);
    OnShow = nullptr;
    if (show) show();
}

void Shower::ShowerInIdleAnimationEvent()
{
    _playerInteractionBegan = true;
    // Goes off before the mover comes on, so that animation and drag do not both drive the shower.
    if (_myAnimator) _myAnimator->SetEnabled(false);
    Mover(true);
    RunWater();
}

void Shower::RunWater()
{
    if (_showerCollider) _showerCollider->GetSceneObject()->SetActive(true);
    if (_showerPs) {
        _showerPs->GetSceneObject()->SetActive(true);
        _showerPs->Play();
    }
    WashingSound::Play(WashingSound::GenClip(&SoundsGen::Water), WaitableSoundType::WaterRun, true, true);
}

void Shower::ClickTrigger()
{
    if (!_usable) return;
    // A press can come before the idle event, while the animator is still on; it is then switched
    // to another state.
    if (!_playerInteractionBegan && _myAnimator) _myAnimator->Play("showerNoMotion");
    Mover(true);
    HintTimer::ResetAndPause();
    WashingSound::Play(WashingSound::GenClip(&SoundsGen::Water), WaitableSoundType::WaterRun, false, true);
    if (_showerPs) _showerPs->Play();
    SetInUse(true);
}

void Shower::ClickReleaseTrigger()
{
    // Unlike a press, a release is not gated by `_usable`, so one that comes after Hide still
    // stops the mover, water and sound.
    Mover(false);
    if (_interactableOnActivate || (_playerInteractionBegan && _usable)) AskHintTimerUnpause();
    if (_showerPs) _showerPs->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    WashingSound::Stop(WaitableSoundType::WaterRun);
    SetInUse(false);
}

void Shower::Hide(std::function<void()> hideCallback)
{
    // The parent takes over the x the shower was dragged to, say from 0 to 3; Activate sets it
    // back to 0.
    MoveParentToX(GetTransform()->Position().x);
    SetInUse(false);
    _usable = false;
    WashingSound::PlayEffect(WashingSound::GenClip(&SoundsGen::Disappearance));
    OnHide = std::move(hideCallback);
    _playerInteractionBegan = false;
    if (_showerCollider) _showerCollider->GetSceneObject()->SetActive(false);
    Mover(false);
    if (_myAnimator) {
        // The idle event turned the animator off, so it must be on again for the hide trigger to
        // play.
        _myAnimator->SetEnabled(true);
        _myAnimator->SetTrigger(_hideTriggerName);
    }
    if (_showerPs) _showerPs->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
    WashingSound::Stop(WaitableSoundType::WaterRun);
}

void Shower::ShowerHideAnimationEvent()
{
    auto hide = std::move(OnHide);
    OnHide = nullptr;
    if (hide) hide();
}

} // namespace GameContents::WashingKit
