#pragma once
#include "GameContents/kits/counting_kit/DragItemState.h"
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::TaskelCompany_puzzles_6d9330c9 {

class PictureController;

// A picture piece: small in the tray, it pulses when pressed, grows to its picture size while
// dragged, and settles into its own slot when dropped there; dropped on another slot it wiggles
// home and rests 1.5 s, dropped elsewhere it slides home.
class PictureDrag : public engine::Behaviour,
                    public CountingKit::DragItemState,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    static constexpr float kWrongLock = 1.5f;

    engine::Ref<CountingKit::SoundController> soundController;
    engine::Ref<CountingKit::HintDragController> hintController;
    engine::Ref<PictureController> gameController;
    engine::Vector3 oldScale{1, 1, 1};
    engine::Vector3 newScale{1, 1, 0};
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Vector2 startPos;
    engine::Ref<engine::Transform> target;
    float seconds = 0.1f;
    bool isDrag = false;
    engine::Sequence mySequence;
    engine::Vector3 dragOffSet;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("soundController", soundController)("hintController", hintController)(
            "gameController", gameController)("interactable", interactable)("target", target)("seconds", seconds);
    }


    engine::Sequence WrongRotation();
    engine::Routine TurnOffInteractable();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    void Placed();
    void PlaySound(int index);
};

} // namespace GameContents::TaskelCompany_puzzles_6d9330c9
