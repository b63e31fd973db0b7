#pragma once
#include "GameContents/games/counting/TaskelCompany_counting_c4210221/FruitController.h"

#include "GameContents/kits/counting_kit/DragItemState.h"

#include "engine/core/Vector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::TaskelCompany_counting_c4210221 {

// A number card: it flies in, breathes, says its number when pressed, follows the finger and
// answers a wrong drop with a wiggle, a flight home and a 1.5 s lock.
class NumberDrag : public engine::Behaviour,
                   public CountingKit::DragItemState,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    const SceneRow* row = nullptr;

    engine::Ref<FruitController> gameController;
    engine::Ref<CountingKit::SoundController> soundController;
    engine::Vector3 destination;
    engine::Ref<CountingKit::HintDragController> hintDragController;
    engine::Vector2 startPos;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float seconds = 0.1f;
    bool isLoopOn = false;
    engine::Vector3 dragOffSet;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("gameController", gameController)("soundController", soundController)("destination", destination)(
            "interactable", interactable)("isTouched", isTouched)("isWrong", isWrong)("hintDragController",
                                                                                       hintDragController);
    }

    engine::Vector2 StartPosition() const { return startPos; }

    void TurnOnLoop();
    engine::Routine TurnOnInteractable();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    void SpeakNumber();
    engine::Image* Face() const;
};

} // namespace GameContents::TaskelCompany_counting_c4210221
