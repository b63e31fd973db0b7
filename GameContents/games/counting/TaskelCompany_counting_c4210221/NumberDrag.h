#pragma once
#include "GameContents/games/counting/TaskelCompany_counting_c4210221/FruitController.h"

#include "GameContents/kits/counting_kit/CanvasDragItem.h"

#include "engine/core/Vector.h"

namespace GameContents::TaskelCompany_counting_c4210221 {

// A number card: it flies in, breathes, says its number when pressed, follows the finger and
// answers a wrong drop with a wiggle, a flight home and a 1.5 s lock.
class NumberDrag : public CountingKit::CanvasDragItem {
public:
    const SceneRow* row = nullptr;

    engine::Ref<FruitController> gameController;
    engine::Ref<CountingKit::SoundController> soundController;
    engine::Vector3 destination;
    engine::Ref<CountingKit::HintDragController> hintDragController;
    float seconds = 0.1f;
    bool isLoopOn = false;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("gameController", gameController)("soundController", soundController)("destination", destination)(
            "interactable", interactable)("isTouched", isTouched)("isWrong", isWrong)("hintDragController",
                                                                                       hintDragController);
    }

    void TurnOnLoop();
    engine::Routine TurnOnInteractable();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void CarryBegins() override;
    void Carry(engine::PointerEventData& eventData) override;
    void Dropped() override;

private:
    void SpeakNumber();
    engine::Image* Face() const;
};

} // namespace GameContents::TaskelCompany_counting_c4210221
