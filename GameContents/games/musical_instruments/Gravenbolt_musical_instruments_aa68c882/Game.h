#pragma once
#include "GameContents/kits/board_game_kit/IdleTapHint.h"
#include "GameContents/kits/instrument_kit/HintedInstrument.h"
#include "GameContents/kits/instrument_kit/TargetDraw.h"
#include "GameContents/kits/instrument_kit/TuneKey.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace GameContents::Gravenbolt_musical_instruments_aa68c882 {

// A bell: idles, taps and rings when a pointer goes down on it or slides onto it; every ring is
// a new sound, so rings overlap.
using BellButton = InstrumentKit::TuneKey;
using HintTapController = BoardGameKit::IdleTapHint;

// Sets the bells up with their clips and points the idle hand at one of a few places.
class Game : public InstrumentKit::HintedInstrument {
public:
    std::vector<engine::Ref<BellButton>> buttons;
    std::vector<engine::AudioClipPtr> bellSounds;
    std::vector<engine::Ref<engine::Transform>> hintPositions;

    template <class V>
    void Fields(V& v)
    {
        v("hintController", hintController)("buttons", buttons)("bellSounds", bellSounds)("hintPositions", hintPositions);
    }

    void OnSoundPlayed(BellButton* obj);
    engine::Transform* OnHintShouldBeShown() override;

protected:
    void Start() override;

private:
    InstrumentKit::TargetDraw _drawTarget{"hint places"};
};

} // namespace GameContents::Gravenbolt_musical_instruments_aa68c882
