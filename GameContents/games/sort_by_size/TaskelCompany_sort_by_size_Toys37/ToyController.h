#pragma once
#include "GameContents/kits/size_sort_kit/SizeGame.h"

#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/MegaPhoneController.h"
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

#include <array>
#include <vector>

namespace GameContents::SizeSortKit {
class SizeSlot;
}

namespace GameContents::TaskelCompany_sort_by_size_Toys37 {

using Objects = std::vector<engine::Ref<engine::SceneObject>>;
using Slots = std::vector<engine::Ref<SizeSortKit::SizeSlot>>;

// The toys shelf: five balls, then five bears, then five rings drop onto the shelf, and the
// child puts each into the slot of its size; every placement is praised, and a fader covers
// the change from one stage to the next.
class ToyController : public SizeSortKit::SizeGame {
public:
    // The local height each of the five places of the shelf lands a toy at.
    static constexpr std::array<float, 5> kShelf = {-295.2f, -314.0f, -334.5f, -348.3f, -363.2f};

    int progress = 0;
    Objects ballObjects, bearObjects, ringObjects;
    Slots ballSlots, bearSlots, ringSlots;
    engine::Ref<CountingKit::HintDragController> hintController;
    engine::Ref<CountingKit::SoundController> soundController;
    engine::Ref<CountingKit::MegaPhoneController> megaPhoneController;
    bool isIntroPlayed = false;
    engine::Ref<engine::Image> fader;

    template <class V>
    void Fields(V& v)
    {
        v("progress", progress)("ballObjects", ballObjects)("bearObjects", bearObjects)("ringObjects", ringObjects)(
            "ballSlots", ballSlots)("bearSlots", bearSlots)("ringSlots", ringSlots)("hintController", hintController)(
            "soundController", soundController)("megaPhoneController", megaPhoneController)("isIntroPlayed",
                                                                                              isIntroPlayed)(
            "fader", fader);
    }

    // A slot has taken a toy: its compliment, and after the fifth of a stage the next stage.
    void Complete() override;
    engine::Routine InitHint() override;
    void InitHelper();
    void HintValidator(const Objects& list, const Slots& slots);
    // The toys' x places shuffled among them; their heights stay.
    void RandomizePosition(const Objects& list);
    // The stage's toys drop onto the shelf one after another and become draggable.
    void BallToys(const Objects& list);
    void FadeInBall();
    void FadeInBear();
    void Bear() { StartRoutine(WaitForBear()); }
    void Ring() { StartRoutine(WaitForRing()); }
    bool Finished() const { return _finished; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine WaitForBall();
    engine::Routine WaitForBear();
    engine::Routine WaitForRing();
    engine::Routine WaitForComplimentToFinish();
    void DropToy(std::vector<engine::Ref<engine::SceneObject>> list, size_t i);
    // Fades the fader in and out; the stage before goes at once, the next comes after.
    void Fade(Objects& gone, Slots& goneSlots, int voice, Objects& next, Slots& nextSlots);
    void StopHintTimer();

    bool _finished = false;
};

} // namespace GameContents::TaskelCompany_sort_by_size_Toys37
