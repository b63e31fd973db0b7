#pragma once
#include "GameContents/games/counting/TaskelCompany_counting_c4210221/FruitController.h"

#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::TaskelCompany_counting_c4210221 {

// The drop slot: it takes the right card the moment the dragged card's pointer enters it and
// answers a wrong card dropped on it with the wrong sound.
class NumberSlot : public engine::Behaviour, public engine::IDropHandler, public engine::IPointerEnterHandler {
public:
    const SceneRow* row = nullptr;

    int id = 1;
    engine::Ref<FruitController> gameController;
    engine::Ref<CountingKit::SoundController> soundController;
    engine::Ref<CountingKit::HintDragController> hintDragController;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("gameController", gameController)("soundController", soundController)("hintDragController",
                                                                                            hintDragController);
    }

    int Id() const { return id; }
    engine::Vector3 GetPosition() const;
    void MakeChildObjectsFade();
    engine::Routine WaitForCorrectSoundFirst(Cards taskNumbers, engine::Ref<engine::SceneObject> centered);

    void OnDrop(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
};

} // namespace GameContents::TaskelCompany_counting_c4210221
