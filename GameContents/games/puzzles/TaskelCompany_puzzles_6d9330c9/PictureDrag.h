#pragma once
#include "GameContents/kits/counting_kit/CanvasDragItem.h"
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"

namespace GameContents::TaskelCompany_puzzles_6d9330c9 {

class PictureController;

// A picture piece: small in the tray, it pulses when pressed, grows to its picture size while
// dragged, and settles into its own slot when dropped there; dropped on another slot it wiggles
// home and rests 1.5 s, dropped elsewhere it slides home.
class PictureDrag : public CountingKit::CanvasDragItem {
public:
    engine::Ref<CountingKit::SoundController> soundController;
    engine::Ref<CountingKit::HintDragController> hintController;
    engine::Ref<PictureController> gameController;
    engine::Vector3 oldScale{1, 1, 1};
    engine::Vector3 newScale{1, 1, 0};
    engine::Ref<engine::Transform> target;
    float seconds = 0.1f;
    bool isDrag = false;
    engine::Sequence mySequence;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("soundController", soundController)("hintController", hintController)(
            "gameController", gameController)("interactable", interactable)("target", target)("seconds", seconds);
    }

    engine::Sequence WrongRotation();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // It follows the finger even while it does not take it; only its growing waits for that.
    void OnDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void CarryBegins() override { isDrag = true; }
    void Dropped() override;

private:
    void Placed();
    void PlaySound(int index);
};

} // namespace GameContents::TaskelCompany_puzzles_6d9330c9
