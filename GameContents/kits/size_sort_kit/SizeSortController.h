#pragma once
#include "GameContents/kits/size_sort_kit/SizeGame.h"
#include "GameContents/kits/size_sort_kit/ThemeRow.h"

#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/MegaPhoneController.h"
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

#include <vector>

namespace GameContents::SizeSortKit {

class SizeSlot;

using Objects = std::vector<engine::Ref<engine::SceneObject>>;

// One stage's pair (item 0 and item 1) and its outlines.
struct SizeStage {
    Objects items;
    Objects outlines;
};

// The themed scene controller: speaks the intro, shows one pair of objects a stage, counts the
// accepted drops, moves to the next pair after every second one, praises and finishes; it arms
// the idle drag hint at an unplaced item of the current stage.
class SizeSortController : public SizeGame {
public:
    const ThemeRow* row = nullptr;

    int progress = 0;
    std::vector<SizeStage> stages;
    std::vector<engine::Ref<SizeSlot>> slots;
    engine::Ref<CountingKit::HintDragController> hintController;
    engine::Ref<CountingKit::SoundController> soundController;
    engine::Ref<CountingKit::MegaPhoneController> megaPhoneController;
    bool isIntroPlayed = false;
    // The truck scene's two engine sounds, stopped at its end.
    engine::Ref<engine::AudioSource> smallTruck;
    engine::Ref<engine::AudioSource> bigTruck;

    template <class V>
    void Fields(V& v)
    {
        v("progress", progress);
        if (row) {
            stages.resize(row->stages.size());
            for (size_t i = 0; i < row->stages.size(); ++i) {
                v(row->stages[i].list.c_str(), stages[i].items);
                if (!row->stages[i].outlines.empty()) v(row->stages[i].outlines.c_str(), stages[i].outlines);
            }
        }
        v("slots", slots)("hintController", hintController)("soundController", soundController)(
            "megaPhoneController", megaPhoneController)("isIntroPlayed", isIntroPlayed);
        if (row && row->stopsTruckSounds) v("smallTruck", smallTruck)("bigTruck", bigTruck);
    }

    // A slot has accepted an item: counts it and moves the game on, acting on the count before.
    void Complete() override;
    // Waits the length of whatever clip the voice player holds, then arms the hint.
    engine::Routine InitHint() override;
    void InitHelper();
    void HintValidator(const Objects& list);
    // With chance 3 in 5 the two items swap places.
    void RandomizePosition(const Objects& list);
    void EnableSlots(const Objects& list);
    // Starts stage `stage` (its routine waits 0.5 s first).
    void StartStage(int stage);

    int StageCount() const { return int(stages.size()); }
    bool Finished() const { return _finished; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine WaitForStage(int stage);
    void ShowStage(int stage);
    void SwitchOutlines(int stage);
    engine::Routine WaitForComplimentToFinish();
    const Objects* StageList(int stage) const;

    bool _finished = false;
};

} // namespace GameContents::SizeSortKit
