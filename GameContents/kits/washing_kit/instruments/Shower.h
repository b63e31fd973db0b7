#pragma once
#include "GameContents/kits/washing_kit/instruments/Instrument.h"
#include "GameContents/kits/washing_kit/instruments/ShowerCollider.h"

#include "engine/anim/ParticleSystem.h"

#include <functional>
#include <string>

namespace GameContents::WashingKit {

// The shower: its animator brings it in and takes it out, and its water (a particle system and
// a trigger area) follows it sideways. Water runs from the moment it has settled until the
// first release, and again while it is held.
class Shower : public Instrument {
public:
    engine::Ref<engine::ParticleSystem> _showerPs;
    engine::Ref<ShowerCollider> _showerCollider;
    engine::Ref<engine::Animator> _myAnimator;
    engine::Ref<LessonTemplate::ShapeMover> _myShapeMover;
    std::string _showTriggerName = "show";
    std::string _useTriggerName;
    std::string _hideTriggerName = "hide";
    bool _playerInteractionBegan = false;
    // The five-tool animal's form: presses count from the call in (not from the end of the show),
    // and every release asks for the hint timer to run.
    bool _interactableOnActivate = false;
    std::function<void()> OnHide;
    std::function<void()> OnShow;

    Shower() { _usable = false; }

    template <class V>
    void Fields(V& v)
    {
        v("_showerPs", _showerPs)("_showerCollider", _showerCollider)("_myAnimator", _myAnimator)(
            "_myShapeMover", _myShapeMover)("_showTriggerName", _showTriggerName)("_useTriggerName", _useTriggerName)(
            "_hideTriggerName", _hideTriggerName)("_usable", _usable)(
            "_interactableOnActivate", _interactableOnActivate);
    }

    void Activate(std::function<void()> finishCallback);
    void Hide(std::function<void()> hideCallback);
    void ClickTrigger();
    void ClickReleaseTrigger();
    void ShowerShowAnimationEvent();
    void ShowerInIdleAnimationEvent();
    void ShowerHideAnimationEvent();
    void RunWater();
    void ActivateShowerTest() { Activate({}); }
    void HideShowerTest() { Hide({}); }

protected:
    void Awake() override;
    void Update() override;

private:
    void MoveParentToX(float x);
    void Mover(bool allow);
};

} // namespace GameContents::WashingKit
