#pragma once
#include "GameContents/kits/counting_kit/CanvasDragItem.h"
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/core/Ref.h"

namespace GameContents::TaskelCompany_puzzles_8c237404 {

// A bone piece: pressed it grows a little, dragged it follows the finger; its own slot takes it
// as the finger enters, dropped on another slot it wiggles home and rests 1.5 s, dropped
// anywhere else it slides home.
class BoneDrag : public CountingKit::CanvasDragItem {
public:
    BoneDrag() : CountingKit::CanvasDragItem(true) {}

    engine::Ref<CountingKit::SoundController> soundController;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("soundController", soundController)("interactable", interactable);
    }

    static float CalculatScale(float index, float precent) { return index * precent / 100.0f + index; }

    // Settles into the slot it has just been put under, for good.
    void Complite();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    // Carried with its centre under the finger.
    void Carry(engine::PointerEventData& eventData) override;
    void Dropped() override;

private:
    void PlaySound(int index);
};

} // namespace GameContents::TaskelCompany_puzzles_8c237404
