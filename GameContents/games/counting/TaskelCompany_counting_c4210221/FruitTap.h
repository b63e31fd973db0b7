#pragma once
#include "GameContents/games/counting/TaskelCompany_counting_c4210221/FruitController.h"

#include "engine/core/Color.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::TaskelCompany_counting_c4210221 {

// A counted object: a tap colours it, says and shows the next number and, when it completes
// the group, slides the group aside and hands over to the cards.
class FruitTap : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    const SceneRow* row = nullptr;

    engine::Ref<FruitController> gameController;
    engine::Ref<CountingKit::SoundController> soundController;
    engine::Color myColor{1, 1, 1, 1};
    bool interactable = false;
    Cards taskNumbers;
    engine::Ref<CountingKit::HintDragController> hintTapController;
    Objects uiObjects;
    bool isPressed = false;

    template <class V>
    void Fields(V& v)
    {
        v("gameController", gameController)("soundController", soundController)("myColor", myColor)(
            "taskNumbers", taskNumbers)("hintTapController", hintTapController)("uiObjects", uiObjects);
    }

    bool IsPressed() const { return isPressed; }
    void SetIsPressed(bool value) { isPressed = value; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    // The group's slide once the last word has had its length, then the cards of the task.
    engine::Routine MoveToTheDestination(int task);
    void ShowNumberPicture(int number);
};

} // namespace GameContents::TaskelCompany_counting_c4210221
