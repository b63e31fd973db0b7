#pragma once
#include "GameContents/size_sort_kit/ThemeRow.h"

#include "GameContents/counting_kit/HintControllers.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::SizeSortKit {

class SizeDrag;
class SizeSortController;

// A slot of a themed scene: it takes an item of its own id the moment the finger carrying it
// enters, and marks an item of another id dropped on it as wrong.
class SizeSlot : public engine::Behaviour, public engine::IDropHandler, public engine::IPointerEnterHandler {
public:
    const ThemeRow* row = nullptr;

    engine::Ref<engine::AudioSource> audioSuccess;
    engine::Ref<engine::AudioSource> audioWrong;
    int id = 0;
    engine::Ref<SizeSortController> gameController;
    engine::Ref<CountingKit::HintDragController> hintController;

    template <class V>
    void Fields(V& v)
    {
        v("audioSuccess", audioSuccess)("audioWrong", audioWrong)("id", id)("gameController", gameController)(
            "hintController", hintController);
    }

    int Id() const { return id; }
    engine::Vector3 GetPosition() const;

    void OnDrop(engine::PointerEventData& eventData) override;
    void PutAway(SizeDrag& item);
    void OnPointerEnter(engine::PointerEventData& eventData) override;
};

} // namespace GameContents::SizeSortKit
