#pragma once
#include "GameContents/games/counting/TaskelCompany_counting_97ac2683/TapCountController.h"

#include "engine/core/Vector.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::TaskelCompany_counting_97ac2683 {

// A counted object of a tap-to-count scene: a release counts it once and plays the scene's
// effect (a jump into the holder, a move, a fade, a flight off the screen, a painted nail).
class CountedTap : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    const TapSceneRow* row = nullptr;

    engine::Ref<engine::Transform> parent;
    engine::Ref<TapCountController> controller;
    engine::Ref<CountingKit::HintTapController> hintController;
    engine::Ref<CountingKit::SoundController> soundController;
    bool isInteractable = false;
    // The button's pulse.
    engine::Vector3 scaled{1.05f, 1.05f, 0};
    engine::Vector3 unScaled{1, 1, 0};
    // The nail's painted image and its own animation, frozen until it is counted.
    engine::Ref<engine::Image> coloredNail;
    engine::Ref<engine::SkeletonGraphic> rigVisual;

    template <class V>
    void Fields(V& v)
    {
        const CountEffect effect = row ? row->effect : CountEffect::Apple;
        const char* controllerName = row ? row->controllerField.c_str() : "controller";
        if (effect == CountEffect::Nail) v("coloredNail", coloredNail)("rigVisual", rigVisual);
        if (effect != CountEffect::Rasberry && effect != CountEffect::Leaf && effect != CountEffect::Nail)
            v("parent", parent);
        v(controllerName, controller)("hintController", hintController)("soundController", soundController)(
            "isInteractable", isInteractable);
    }

    void MakeInteractable() { isInteractable = true; }

    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    void Count();
    // The nail's path: 0.1 s after the release, and only while the scene's 2 s gate is open.
    engine::Routine PointerUpChecker();
    void CountNail();
    void PlayEffect(int n);
    void Jump(engine::Vector3 to, float power);
    engine::Routine SetIndex(int index, bool switchOff);
    engine::Routine WaitSound();
    engine::Routine WaitFading();
    void MoveAndScale(float x, float y, float z);
    void SwitchOff() { SetEnabled(false); }
};

} // namespace GameContents::TaskelCompany_counting_97ac2683
