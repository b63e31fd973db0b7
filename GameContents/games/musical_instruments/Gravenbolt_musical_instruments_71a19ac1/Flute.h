#pragma once
#include "GameContents/kits/board_game_kit/IdleTapHint.h"
#include "GameContents/kits/instrument_kit/TuneKey.h"
#include "GameContents/kits/instrument_kit/WindInstrument.h"

namespace GameContents::Gravenbolt_musical_instruments_71a19ac1 {

using FluteButton = InstrumentKit::TuneKey;
using HintTapController = BoardGameKit::IdleTapHint;

// The flute. Its idle hint is reset by every press but is given nothing to point at, so it
// never shows a hand.
class Flute : public InstrumentKit::WindInstrument {
protected:
    std::string OwnerName() const override { return "Flute"; }
};

} // namespace GameContents::Gravenbolt_musical_instruments_71a19ac1
