#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::PoradinPuzzlesType1_puzzles_f6ddbaa1 {

// A place in the picture: it takes its own piece the moment the dragged piece's finger enters
// it, before the finger lifts, and marks any other piece as dropped wrong.
class Slot : public engine::Behaviour, public engine::IPointerEnterHandler {
public:
    static constexpr float DELAY = 1.0f;

    int id = 0;
    engine::Ref<engine::CanvasGroup> shadow;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("shadow", shadow);
    }

    int Id() const { return id; }
    engine::Vector3 GetPosition() const;

    void OnPointerEnter(engine::PointerEventData& eventData) override;
};

} // namespace GameContents::PoradinPuzzlesType1_puzzles_f6ddbaa1
