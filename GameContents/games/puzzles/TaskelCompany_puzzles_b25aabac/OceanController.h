#pragma once
#include "GameContents/games/puzzles/TaskelCompany_puzzles_b25aabac/SceneDesign.h"

#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/MegaPhoneController.h"
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace GameContents::TaskelCompany_puzzles_b25aabac {

class OceanTap;

// A find-the-objects scene (`OceanController` or `FarmController`): a shelf slides in with a
// picture of every object, each object found is praised, and after the fifth the shelf slides
// away before the closing sound or voice and the finish.
class OceanController : public engine::Behaviour {
public:
    static constexpr int kObjects = 5;
    static constexpr float kShelfIn = -378.0f;
    static constexpr float kShelfOut = -705.0f;
    static constexpr float kShelfMove = 0.5f;

    SceneDesign design = SceneDesign::Ocean;
    engine::Ref<CountingKit::SoundController> soundController;
    engine::Ref<CountingKit::MegaPhoneController> megaphoneController;
    engine::Ref<CountingKit::HintTapController> hintController;
    engine::Ref<engine::Transform> shelf;
    std::vector<engine::Ref<OceanTap>> items; // `oceanItems` or `farmObjects`
    int progress = 0;
    std::vector<int> tempComplimentList;
    bool isIntroPlayed = false;

    template <class V>
    void Fields(V& v)
    {
        v("soundController", soundController)("megaphoneController", megaphoneController)(
            "hintController", hintController)("shelf", shelf)(design == SceneDesign::Ocean ? "oceanItems" : "farmObjects",
                                                              items);
    }

    int Progress() const { return progress; }
    void SetProgress(int value) { progress = value; }

    // An object has counted itself: a compliment, and after the fifth the shelf leaves.
    void Complete();
    void RandomizeCompliments();
    engine::Routine MoveShelf(int shelfMove, float time);
    engine::Routine InitHint(float delayTime);
    void InitHelper();
    void MakeInteractable();
    engine::Routine WaitForEnd();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void HintValidator();
    float VoiceLength(int index) const;
};

} // namespace GameContents::TaskelCompany_puzzles_b25aabac
