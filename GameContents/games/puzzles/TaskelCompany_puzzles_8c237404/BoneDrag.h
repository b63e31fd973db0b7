#pragma once
#include "GameContents/kits/counting_kit/DragItemState.h"
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::TaskelCompany_puzzles_8c237404 {

// A bone piece: pressed it grows a little, dragged it follows the finger; its own slot takes it
// as the finger enters, dropped on another slot it wiggles home and rests 1.5 s, dropped
// anywhere else it slides home.
class BoneDrag : public engine::Behaviour,
                 public CountingKit::DragItemState,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    BoneDrag() : CountingKit::DragItemState(true) {}

    static constexpr float kWrongLock = 1.5f;

    engine::Ref<CountingKit::SoundController> soundController;
    engine::Vector2 startPos;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("soundController", soundController)("interactable", interactable);
    }

    engine::Vector2 StartPosition() const { return startPos; }
    static float CalculatScale(float index, float precent) { return index * precent / 100.0f + index; }

    // Settles into the slot it has just been put under, for good.
    void Complite();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    engine::Routine UnlockAfterWrong();
    void PlaySound(int index);
};

} // namespace GameContents::TaskelCompany_puzzles_8c237404
