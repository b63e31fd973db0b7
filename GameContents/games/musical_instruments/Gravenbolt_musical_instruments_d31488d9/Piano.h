#pragma once
#include "GameContents/kits/board_game_kit/IdleTapHint.h"
#include "GameContents/kits/instrument_kit/TuneKey.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace GameContents::Gravenbolt_musical_instruments_d31488d9 {

using PianoTuneButton = InstrumentKit::TuneKey;
using HintTapController = BoardGameKit::IdleTapHint;

// The piano whose keys flash above themselves: a touched key sounds its note and its flash
// plays once; the key's picture stays as it is.
class Piano : public engine::Behaviour {
public:
    std::vector<engine::Ref<PianoTuneButton>> tuneButtons;
    engine::Ref<HintTapController> hintTapController;
    std::vector<std::shared_ptr<engine::Sprite>> keyDefStates;
    std::vector<engine::AudioClipPtr> sounds;
    std::vector<engine::Ref<engine::SkeletonGraphic>> visualFX;

    template <class V>
    void Fields(V& v)
    {
        v("tuneButtons", tuneButtons)("hintTapController", hintTapController)("keyDefStates", keyDefStates)(
            "sounds", sounds)("visualFX", visualFX);
    }

    void OnTunePlayed(PianoTuneButton* btn);

protected:
    void Start() override;
};

} // namespace GameContents::Gravenbolt_musical_instruments_d31488d9
