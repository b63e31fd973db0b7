#pragma once
#include "engine/audio/AudioClip.h"

#include <vector>

namespace GameContents::InstrumentKit {

// One chord of a string instrument: a clip by string index. An empty entry leaves that string
// on its plain clip in this chord.
struct ChordStringSounds {
    std::vector<engine::AudioClipPtr> chordSounds;

    template <class V>
    void Fields(V& v)
    {
        v("chordSounds", chordSounds);
    }

    // What string k plays in this chord: its entry, else its entry of `defaults`; none when both
    // lists are too short.
    engine::AudioClipPtr ClipFor(size_t k, const std::vector<engine::AudioClipPtr>& defaults) const
    {
        if (k < chordSounds.size() && chordSounds[k]) return chordSounds[k];
        return k < defaults.size() ? defaults[k] : nullptr;
    }
};

} // namespace GameContents::InstrumentKit
