#pragma once
#include "GameContents/kits/board_game_kit/IdleTapHint.h"
#include "GameContents/kits/instrument_kit/TuneKey.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace GameContents::Gravenbolt_musical_instruments_be5051d8 {

// A pad: strikes when a pointer goes down on it and when one slides onto it, on its own source.
using DrumButton = InstrumentKit::TuneKey;
using HintTapController = BoardGameKit::IdleTapHint;

// Sets the pads up with their clips and keeps the idle hand waiting while they are played.
class DrumSystem : public engine::Behaviour {
public:
    std::vector<engine::Ref<DrumButton>> tuneButtons;
    engine::Ref<HintTapController> hintTapController;
    std::vector<engine::AudioClipPtr> sounds;

    template <class V>
    void Fields(V& v)
    {
        v("tuneButtons", tuneButtons)("hintTapController", hintTapController)("sounds", sounds);
    }

    void OnTunePlayed(DrumButton* pad);

protected:
    void Start() override;
};

} // namespace GameContents::Gravenbolt_musical_instruments_be5051d8
