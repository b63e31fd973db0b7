/*
 * Declares a tool that can be used once and that GameController switches on and off between
 * treatments.
 */
#pragma once
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/SoundController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::TaskelCompany_puzzles_8c237404 {

class GameController;

// A medical tool: a release on it counts when it is the tool the bubble shows.
class MedicalTap : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // Compared with the controller's currentId, which counts up from 0, so the ids must follow the
    // order of the bubble icons.
    int id = 0;
    engine::Ref<CountingKit::SoundController> soundController;
    engine::Ref<GameController> gameController;
    engine::Ref<CountingKit::HintTapController> hintTapController;
    // Set by the accepted release and not cleared in this class; MakeEquipmentEnabled reads it to
    // leave a used tool off.
    bool isPressed = false;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("soundController", soundController)("gameController", gameController)(
            "hintTapController", hintTapController);
    }

    bool IsPressed() const { return isPressed; }

    // A press alone has no effect; the check waits for the release.
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

} // namespace GameContents::TaskelCompany_puzzles_8c237404
