#pragma once
#include "GameContents/kits/board_game_kit/IdleTapHint.h"
#include "GameContents/kits/instrument_kit/StrummedStrings.h"
#include "GameContents/kits/instrument_kit/ChordStringSounds.h"
#include "GameContents/kits/instrument_kit/TargetDraw.h"
#include "GameContents/kits/instrument_kit/Toggle.h"
#include "GameContents/kits/instrument_kit/TuneKey.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace GameContents::Gravenbolt_musical_instruments_cc1f535a {

using StringButton = InstrumentKit::TuneKey;
using InstrumentKit::ChordStringSounds;
using InstrumentKit::ToggleButton;
using InstrumentKit::ToggleGroup;
using HintTapController = BoardGameKit::IdleTapHint;

// The strummed strings: every string rings its clip as a finger passes onto it; the chord in
// force, if any, decides that clip at the touch, and every change of chord plays a bubble.
class Game : public InstrumentKit::StrummedStrings {
public:
    std::vector<engine::AudioClipPtr> defaultSound;
    std::vector<ChordStringSounds> chordSounds;
    // Index into chordSounds of the chord in force; -1 for none.
    int currentChordSoundsSet = -1;

    template <class V>
    void Fields(V& v)
    {
        v("strings", strings)("toggleGroup", toggleGroup)("hintController", hintController)("defaultSound", defaultSound)(
            "chordSounds", chordSounds)("bubbleSound", bubbleSound);
    }

    void OnStringTouched(StringButton* st) override;
    void OnButtonSelected(ToggleButton* btn) override;
    void OnButtonDeselected(ToggleButton* btn) override;

protected:
    void Start() override;

private:

};

} // namespace GameContents::Gravenbolt_musical_instruments_cc1f535a
