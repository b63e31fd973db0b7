#include "GameContents/kits/instrument_kit/WindInstrument.h"

#include "GameContents/kits/instrument_kit/TuneFX.h"

namespace GameContents::InstrumentKit {

void WindInstrument::Start()
{
    SetUpKeys(tuneButtons, keyDefStates, keyPressedStates, sounds, [this](TuneKey* k) { OnTunePlayed(k); }, OwnerName());
}

void WindInstrument::OnTunePlayed(TuneKey*)
{
    if (auto* hint = hintTapController.Get()) hint->ResetTimer();
    // With every note busy the press has still sounded; it only shows no note.
    TuneFX::SendBetween(tunesStartPos.Get(), tunesDestPos.Get(), tunesSprites, tunesColors);
}

} // namespace GameContents::InstrumentKit
