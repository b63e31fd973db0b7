#pragma once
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
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    static constexpr float kWrongLock = 1.5f;

    int id = 0;
    engine::Ref<CountingKit::SoundController> soundController;
    bool interactable = true;
    bool isTouched = false;
    bool isWrong = false;
    engine::Vector2 startPos;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("soundController", soundController)("interactable", interactable);
    }

    int Id() const { return id; }
    void SetId(int value) { id = value; }
    bool IsTouched() const { return isTouched; }
    void SetIsTouched(bool value) { isTouched = value; }
    bool IsWrong() const { return isWrong; }
    void SetIsWrong(bool value) { isWrong = value; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    engine::Vector2 StartPosition() const { return startPos; }
    void SetIsWrongDefault() { isWrong = false; }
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
