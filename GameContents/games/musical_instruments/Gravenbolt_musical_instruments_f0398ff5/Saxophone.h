#pragma once
#include "GameContents/kits/board_game_kit/IdleTapHint.h"
#include "GameContents/kits/instrument_kit/TuneBtnInputListener.h"
#include "GameContents/kits/instrument_kit/TuneKey.h"
#include "GameContents/kits/instrument_kit/WindInstrument.h"

namespace GameContents::Gravenbolt_musical_instruments_f0398ff5 {

using SaxTuneButton = InstrumentKit::TuneKey;
using TuneBtnInputListener = InstrumentKit::TuneBtnInputListener;
using HintTapController = BoardGameKit::IdleTapHint;

// The saxophone whose keys hear the finger through touch areas of their own.
class Saxophone : public InstrumentKit::WindInstrument {
protected:
    std::string OwnerName() const override { return "Saxophone"; }
};

} // namespace GameContents::Gravenbolt_musical_instruments_f0398ff5
