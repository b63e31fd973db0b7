#pragma once
#include "GameContents/kits/board_game_kit/IdleTapHint.h"
#include "GameContents/kits/instrument_kit/TuneKey.h"
#include "GameContents/kits/instrument_kit/WindInstrument.h"

namespace GameContents::Gravenbolt_musical_instruments_71576a16 {

using SaxTuneButton = InstrumentKit::TuneKey;
using HintTapController = BoardGameKit::IdleTapHint;

// The saxophone whose quick touches layer their notes; its idle hand points at a random key.
class Saxophone : public InstrumentKit::WindInstrument {
public:
    template <class V>
    void Fields(V& v)
    {
        v("tuneButtons", tuneButtons)("hintTapController", hintTapController)("defaultSprites", keyDefStates)(
            "pressedSprites", keyPressedStates);
        MarkFields(v);
    }

    // The hand's target: a key drawn anew at every showing, or none without keys.
    engine::Transform* OnHintShouldBeShown();

    ~Saxophone() override;

protected:
    void Start() override;
    std::string OwnerName() const override { return "Saxophone"; }

private:
    BoardGameKit::HintSupply _hintSupply;
};

} // namespace GameContents::Gravenbolt_musical_instruments_71576a16
