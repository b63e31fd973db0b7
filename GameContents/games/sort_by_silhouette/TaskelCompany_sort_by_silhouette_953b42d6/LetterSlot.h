#pragma once
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::TaskelCompany_sort_by_silhouette_953b42d6 {

class LetterController;
class LetterDrag;

// The gap in a line: the card of its id is taken the moment it is carried in; a card of
// another id let go over it is marked wrong.
class LetterSlot : public engine::Behaviour, public engine::IDropHandler, public engine::IPointerEnterHandler {
public:
    int id = 0;
    engine::Ref<LetterController> gameController;
    engine::Ref<CountingKit::SoundController> soundController;
    engine::Ref<CountingKit::HintDragController> hintController;
    bool isItOccupied = false;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("gameController", gameController)("soundController", soundController)("hintController",
                                                                                             hintController);
    }

    int Id() const { return id; }
    bool IsItOccupied() const { return isItOccupied; }
    engine::Vector3 GetPosition() const;

    void OnDrop(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
};

} // namespace GameContents::TaskelCompany_sort_by_silhouette_953b42d6
