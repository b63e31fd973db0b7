#pragma once
#include "GameContents/games/counting/TaskelCompany_counting_97ac2683/TapSceneRow.h"

#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/MegaPhoneController.h"
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

#include <vector>

namespace GameContents::TaskelCompany_counting_97ac2683 {

class CountedTap;

using Objects = std::vector<engine::Ref<engine::SceneObject>>;

// The controller of a tap-to-count scene: the task voice, the taps up to the target, the
// numeral display, the idle hint at a random object still to count and the ending. The scene's
// row names its lists and gives its target, closing voice and effect.
class TapCountController : public engine::Behaviour {
public:
    const TapSceneRow* row = nullptr;

    int progress = 0;
    engine::Ref<CountingKit::HintTapController> hintController;
    Objects objects;
    bool isGameEnded = false;
    engine::Ref<CountingKit::SoundController> soundController;
    engine::Ref<CountingKit::MegaPhoneController> megaPhoneController;
    bool isIntroPlayed = false;
    std::vector<engine::Ref<engine::Image>> numberImages;
    bool isItFirst = true;
    bool isBlockedButton = false;
    // The nail scene's end animation, hands and 2 s gate.
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    engine::Ref<engine::Transform> leftHand, rightHand;
    bool isClickable = true;
    // The feather scene's pillow.
    engine::Ref<engine::Transform> openPilow, front, closedPilow;

    template <class V>
    void Fields(V& v)
    {
        v("progress", progress)("hintController", hintController)(ListName(), objects)("isGameEnded", isGameEnded)(
            "soundController", soundController)("megaPhoneController", megaPhoneController)("numberImages",
                                                                                         numberImages);
        const CountEffect effect = row ? row->effect : CountEffect::Apple;
        if (effect == CountEffect::Nail)
            v("rigVisual", rigVisual)("leftHand", leftHand)("rightHand", rightHand)("isClickable", isClickable);
        if (effect == CountEffect::Feather) v("openPilow", openPilow)("front", front)("closedPilow", closedPilow);
    }

    int Progress() const { return progress; }
    void SetProgress(int value) { progress = value; }
    bool IsGameEnded() const { return isGameEnded; }
    void SetIsGameEnded(bool value) { isGameEnded = value; }
    bool IsBlockedButton() const { return isBlockedButton; }
    int Target() const { return row ? row->target : 0; }

    virtual void MakeInteractable();
    engine::Routine InitHint();
    virtual void InitHelper();
    void RemoveObject(engine::SceneObject* obj);
    void ChangeNumberImage(int n);
    engine::Routine WaitForCompletionNumber();
    void Complete();
    engine::Routine WaitForComplimentToFinish();
    // The nail scene's 2 s gate.
    void CheckClickable();
    bool IsClickable() const { return isClickable; }
    engine::Routine SetClickableToTrue(float seconds = 2.0f);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    const char* ListName() const { return row ? row->objectList.c_str() : "objects"; }
    void StopHint();

private:
    void HintValidator(const Objects& list);
    // What the ending waits before the closing voice, by scene.
    engine::Routine BeforeClosingVoice();
    void LastPilow();
    void TurnOffHand();
};

} // namespace GameContents::TaskelCompany_counting_97ac2683
