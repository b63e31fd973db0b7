#pragma once
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::TaskelCompany_puzzles_6d9330c9 {

// A piece's place in the picture: it takes its own piece when it is dropped on it and sends
// any other back with a wiggle.
class PictureSlot : public engine::Behaviour, public engine::IDropHandler {
public:
    int id = 0;
    engine::Ref<CountingKit::SoundController> soundController;
    bool isItOccupied = false;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("soundController", soundController);
    }

    int Id() const { return id; }
    bool IsItOccupied() const { return isItOccupied; }
    engine::Vector3 GetPosition() const;

    void OnDrop(engine::PointerEventData& eventData) override;
};

} // namespace GameContents::TaskelCompany_puzzles_6d9330c9
