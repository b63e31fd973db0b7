#pragma once
#include "GameContents/kits/size_sort_kit/ThemeRow.h"

#include "GameContents/kits/counting_kit/HintControllers.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::SizeSortKit {

class SizeDrag;
class SizeGame;

// A slot of a themed scene: it takes an item of its own id the moment the finger carrying it
// enters, and marks an item of another id dropped on it as wrong.
class SizeSlot : public engine::Behaviour,
                 public engine::IDropHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerUpHandler {
public:
    const ThemeRow* row = nullptr;

    engine::Ref<engine::AudioSource> audioSuccess;
    engine::Ref<engine::AudioSource> audioWrong;
    int id = 0;
    engine::Ref<SizeGame> gameController;
    engine::Ref<CountingKit::HintDragController> hintController;
    bool isItOccupied = false; // steers the hint only: a taken slot still takes items of its id

    template <class V>
    void Fields(V& v)
    {
        v("audioSuccess", audioSuccess)("audioWrong", audioWrong)("id", id)("gameController", gameController)(
            "hintController", hintController);
        if (row && (row->occupiesSlot || row->judgesAtDrop)) v("isItOccupied", isItOccupied);
    }

    int Id() const { return id; }
    bool IsItOccupied() const { return isItOccupied; }
    engine::Vector3 GetPosition() const;

    void OnDrop(engine::PointerEventData& eventData) override;
    void PutAway(SizeDrag& item);
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

} // namespace GameContents::SizeSortKit
