#pragma once
#include "engine/audio/AudioClip.h"

namespace GameContents::PuzzleKit {

// The clips of the kit's audio, each with the volume its source plays it at (1 when made).

// Music and an effect hold the same: a clip and its volume.
struct ClipWithVolume {
    engine::AudioClipPtr clip;
    float volume = 1.0f;
    template <class V>
    void Fields(V& v)
    {
        v("clip", clip)("volume", volume);
    }
    const engine::AudioClipPtr& Clip() const { return clip; }
    float Volume() const { return volume; }
};
using Music = ClipWithVolume;
using SoundEffect = ClipWithVolume;

// The voices of one task: `Intro` opens the round, `Task` is what the repetition button replays,
// `About` is spoken about the finished object.
struct ObjectVoice {
    engine::AudioClipPtr About, Intro, Task;
    float Volume = 1.0f;
    template <class V>
    void Fields(V& v)
    {
        v("About", About)("Intro", Intro)("Task", Task)("Volume", Volume);
    }
};

// The sounds of a draggable piece.
struct ObjectSound {
    engine::AudioClipPtr apperClip, getClip, putClip, putWrongClip, rightClip;
    float volume = 1.0f;
    template <class V>
    void Fields(V& v)
    {
        v("apperClip", apperClip)("getClip", getClip)("putClip", putClip)("putWrongClip", putWrongClip)(
            "rightClip", rightClip)("volume", volume);
    }
    const engine::AudioClipPtr& ApperClip() const { return apperClip; }
    const engine::AudioClipPtr& GetClip() const { return getClip; }
    const engine::AudioClipPtr& PutClip() const { return putClip; }
    const engine::AudioClipPtr& PutWrongClip() const { return putWrongClip; }
    const engine::AudioClipPtr& RightClip() const { return rightClip; }
    float Volume() const { return volume; }
};

} // namespace GameContents::PuzzleKit
