#pragma once
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::TaskelCompany_puzzles_8c237404 {

class GameController;

// A bone's place on the leg: it takes its own bone the moment the finger carrying it enters,
// and marks any other bone dropped on it as wrong.
class BoneSlot : public engine::Behaviour, public engine::IPointerEnterHandler, public engine::IDropHandler {
public:
    int id = 0;
    engine::Ref<GameController> gameController;
    engine::Ref<CountingKit::SoundController> soundController;
    bool isOccupied = false;
    bool isComplite = false;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("gameController", gameController)("soundController", soundController)("isOccupied", isOccupied);
    }

    int Id() const { return id; }
    bool IsOccupied() const { return isOccupied; }
    engine::Vector3 GetPosition() const;

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnDrop(engine::PointerEventData& eventData) override;
};

} // namespace GameContents::TaskelCompany_puzzles_8c237404
