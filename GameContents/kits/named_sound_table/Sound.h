#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

#include <string>

namespace GameContents::NamedSoundTable {

// One row of the sound table: the name the game asks for, its clip, and the channel made for
// it when the table wakes.
struct Sound {
    std::string name;
    engine::AudioClipPtr clip;
    engine::Ref<engine::AudioSource> source;
    bool loop = false;
    float volume = 1.0f; // the channel's volume when the table wakes

    template <class V>
    void Fields(V& v)
    {
        v("name", name)("clip", clip)("loop", loop)("volume", volume);
    }
};

} // namespace GameContents::NamedSoundTable
