#pragma once
#include "GameContents/kits/instrument_kit/HintedInstrument.h"
#include "GameContents/kits/instrument_kit/TargetDraw.h"
#include "GameContents/kits/instrument_kit/Toggle.h"
#include "GameContents/kits/instrument_kit/TuneKey.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

#include <vector>

namespace GameContents::InstrumentKit {

// The strummed strings with chord buttons: the strings, the chord group, the bubble that a change
// of chord plays on the game's own source, and the idle hand on a string drawn at random, put
// off by every string that sounds.
class StrummedStrings : public HintedInstrument {
public:
    std::vector<engine::Ref<TuneKey>> strings;
    engine::Ref<ToggleGroup> toggleGroup;
    engine::AudioClipPtr bubbleSound;
    engine::Ref<engine::AudioSource> audioSource;

    void OnTunePlayed(TuneKey*) { ResetHint(); }
    engine::Transform* OnHintShouldBeShown() override { return _drawTarget(strings); }

protected:
    void PlayBubble() { Restart(audioSource.Get(), bubbleSound); }

private:
    TargetDraw _drawTarget{"strings"};
};

} // namespace GameContents::InstrumentKit
