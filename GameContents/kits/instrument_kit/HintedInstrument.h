#pragma once
#include "GameContents/kits/board_game_kit/IdleTapHint.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace GameContents::InstrumentKit {

// An instrument's game with the idle hand: the hand starts counting when the game starts and
// asks the game for its target each time it would show; a played key puts it off.
class HintedInstrument : public engine::Behaviour {
public:
    engine::Ref<BoardGameKit::IdleTapHint> hintController;

    // The hand's target, or none to keep it hidden.
    virtual engine::Transform* OnHintShouldBeShown() = 0;

protected:
    void StartHint()
    {
        _hintSupply.Start(hintController.Get(), [this] { return OnHintShouldBeShown(); });
    }
    void ResetHint()
    {
        if (auto* hint = hintController.Get()) hint->ResetTimer();
    }

private:
    BoardGameKit::HintSupply _hintSupply;
};

} // namespace GameContents::InstrumentKit
