#pragma once
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/MegaPhoneController.h"
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace GameContents::TaskelCompany_puzzles_6d9330c9 {

class PictureDrag;
class PictureSlot;

// The picture puzzle: after the opening voice ten pieces in the tray can be dragged onto their
// slots; the tenth brings the success sound, the closing voice and the finish.
class PictureController : public engine::Behaviour {
public:
    static constexpr int kPieces = 10;

    engine::Ref<CountingKit::HintDragController> hintController;
    engine::Ref<CountingKit::SoundController> soundController;
    engine::Ref<CountingKit::MegaPhoneController> megaphoneController;
    std::vector<engine::Ref<engine::SceneObject>> pictures;
    std::vector<engine::Ref<PictureSlot>> pictureSlots;
    std::vector<engine::Ref<PictureDrag>> draggablePictures;
    int progress = 0;
    bool isIntroPlayed = false;

    template <class V>
    void Fields(V& v)
    {
        v("hintController", hintController)("soundController", soundController)(
            "megaphoneController", megaphoneController)("pictures", pictures)("pictureSlots", pictureSlots)(
            "draggablePictures", draggablePictures);
    }

    int Progress() const { return progress; }
    void SetProgress(int value) { progress = value; }

    // A piece has counted itself: the tenth ends the game.
    void Complete();
    void MakeInteractable();
    engine::Routine InitHint();
    engine::Routine WaitForEnd();
    void InitHelper();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void HintValidator();
};

} // namespace GameContents::TaskelCompany_puzzles_6d9330c9
