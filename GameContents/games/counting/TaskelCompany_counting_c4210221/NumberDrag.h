#pragma once
#include "GameContents/games/counting/TaskelCompany_counting_c4210221/FruitController.h"

#include "engine/core/Vector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::TaskelCompany_counting_c4210221 {

// A number card: it flies in, breathes, says its number when pressed, follows the finger and
// answers a wrong drop with a wiggle, a flight home and a 1.5 s lock.
class NumberDrag : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    const SceneRow* row = nullptr;

    int id = 0;
    engine::Ref<FruitController> gameController;
    engine::Ref<CountingKit::SoundController> soundController;
    engine::Vector3 destination;
    bool interactable = false;
    bool isTouched = false;
    bool isWrong = false;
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

    int Id() const { return id; }
    void SetId(int value) { id = value; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool IsTouched() const { return isTouched; }
    void SetIsTouched(bool value) { isTouched = value; }
    bool IsWrong() const { return isWrong; }
    void SetIsWrong(bool value) { isWrong = value; }
    engine::Vector2 StartPosition() const { return startPos; }
    void SetIsWrongDefault() { isWrong = false; }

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
