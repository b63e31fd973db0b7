#pragma once
#include "GameContents/kits/board_game_kit/IdleTapHint.h"
#include "GameContents/kits/instrument_kit/HintedInstrument.h"
#include "GameContents/kits/instrument_kit/TargetDraw.h"
#include "GameContents/kits/instrument_kit/TuneKey.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace GameContents::Gravenbolt_musical_instruments_8f3240d1 {

// Taps when pressed and leaves the tune to the game.
using GuitarButton = InstrumentKit::TuneKey;
using HintTapController = BoardGameKit::IdleTapHint;

// The guitar: a press plays its button's whole tune on the one source, cutting any tune that
// plays; no hand shows while a tune plays.
class Game : public InstrumentKit::HintedInstrument {
public:
    std::vector<engine::Ref<GuitarButton>> buttons;
    std::vector<engine::AudioClipPtr> musics;
    engine::Ref<engine::AudioSource> audio;

    template <class V>
    void Fields(V& v)
    {
        v("hintController", hintController)("buttons", buttons)("musics", musics);
    }

    void OnTunePlayed(GuitarButton* btn);
    engine::Transform* OnHintShouldBeShown() override;

protected:
    void Start() override;

private:
    InstrumentKit::TargetDraw _drawTarget{"buttons"};
};

} // namespace GameContents::Gravenbolt_musical_instruments_8f3240d1
