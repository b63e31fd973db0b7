#pragma once
#include "GameContents/kits/instrument_kit/HintedInstrument.h"
#include "GameContents/kits/instrument_kit/TargetDraw.h"
#include "GameContents/kits/instrument_kit/Toggle.h"
#include "GameContents/kits/instrument_kit/TuneKey.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace GameContents::InstrumentKit {

// The strummed strings with chord buttons: the strings, the chord group, the bubble that a change
// of chord plays on the game's own source, and the idle hand on a string drawn at random, put
// off by every string that sounds. Each game decides the clips.
class StrummedStrings : public HintedInstrument {
public:
    std::vector<engine::Ref<TuneKey>> strings;
    engine::Ref<ToggleGroup> toggleGroup;
    engine::AudioClipPtr bubbleSound;
    engine::Ref<engine::AudioSource> audioSource;

    void OnTunePlayed(TuneKey*) { ResetHint(); }
    engine::Transform* OnHintShouldBeShown() override { return _drawTarget(strings); }

    // A finger passing onto a string, and the chord group's choices.
    virtual void OnStringTouched(TuneKey* st) = 0;
    virtual void OnButtonSelected(ToggleButton* btn) = 0;
    virtual void OnButtonDeselected(ToggleButton* btn) = 0;

protected:
    void PlayBubble() { Restart(audioSource.Get(), bubbleSound); }
    // Every string present gets its first clip from `firstClip` and is heard when it sounds and
    // when a finger passes onto it; then the chord group is set up and heard, and the idle hand
    // starts counting.
    void StartStrings(const std::function<void(size_t, TuneKey*)>& firstClip)
    {
        InitKeys(strings, "string", [this, &firstClip](size_t k, TuneKey* st) {
            firstClip(k, st);
            st->OnTunePlayed.Add(this, &StrummedStrings::OnTunePlayed);
            st->OnStringTouched.Add(this, &StrummedStrings::OnStringTouched);
        });
        InitAndHear(toggleGroup.Get(), this);
        StartHint();
    }

private:
    TargetDraw _drawTarget{"strings"};
};

} // namespace GameContents::InstrumentKit
