#pragma once
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_e877a543/Switcher.h"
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

namespace GameContents::Gravenbolt_musical_instruments_e877a543 {

using StringButton = InstrumentKit::TuneKey;
using InstrumentKit::ChordStringSounds;
using InstrumentKit::ToggleButton;
using InstrumentKit::ToggleGroup;
using HintTapController = BoardGameKit::IdleTapHint;

// The strummed strings with two sound banks: the switch picks the bank, a chord button the chord
// of that bank; every change hands every string its new clip at once.
class Game : public InstrumentKit::StrummedStrings {
public:
    engine::Ref<Switcher> switcher;
    std::vector<engine::AudioClipPtr> defaultSoundOFF;
    std::vector<engine::AudioClipPtr> defaultSoundON;
    std::vector<ChordStringSounds> chordSounds_OFF;
    std::vector<ChordStringSounds> chordSounds_ON;
    std::vector<engine::AudioClipPtr> currentDefaultSound;
    std::vector<ChordStringSounds> currentCordsSet;
    ChordStringSounds currentChord;
    // The selected chord button; -1 for none.
    int currentChordIndex = 0;

    template <class V>
    void Fields(V& v)
    {
        v("strings", strings)("toggleGroup", toggleGroup)("switcher", switcher)("hintController", hintController)(
            "defaultSoundOFF", defaultSoundOFF)("defaultSoundON", defaultSoundON)("chordSounds_OFF", chordSounds_OFF)(
            "chordSounds_ON", chordSounds_ON)("bubbleSound", bubbleSound);
    }

    void OnStringTouched(StringButton* st) override;
    void OnButtonSelected(ToggleButton* btn) override;
    void OnButtonDeselected(ToggleButton* btn) override;
    void OnSwitched(bool isTurnedOn);
    void UpdateGuitar(bool isOn);
    void changeStringsSounds();

protected:
    void Start() override;

private:
    // The chord set at `index` of the bank in force; the plain clips when there is none there.
    ChordStringSounds ChordAt(int index) const;

};

} // namespace GameContents::Gravenbolt_musical_instruments_e877a543
