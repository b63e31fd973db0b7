#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"

namespace GameContents::GameControllerKit {

// Sound calls over the sound manager, each taking the clip first; an id of -1 is nothing played
// (a missing clip).
class AudioClipExtensions {
public:
    static constexpr int kNone = -1;

    static int PlayMusicIfNotPlaying(const engine::AudioClipPtr& clip, float volume, bool loop, bool persist);
    static int PlaySoundIfNotPlaying(const engine::AudioClipPtr& clip, float volume, bool loop);
    static int PlaySound(const engine::AudioClipPtr& clip, float volume, bool loop);
    // Starts a new sound and ends once it has stopped playing (at once for a missing clip).
    static engine::Routine PlaySoundAsync(engine::AudioClipPtr clip, float volume, bool loop);
    // Starts the clip as music (not kept across scene loads) and ends in the first frame it no
    // longer plays (at once for a missing clip).
    static engine::Routine PlayMusicAsync(engine::AudioClipPtr clip, float volume, bool loop);
    static void Stop(const engine::AudioClipPtr& clip);
    // Stops the clip's audio when it plays; whether it did.
    static bool StopReturn(const engine::AudioClipPtr& clip);
};

} // namespace GameContents::GameControllerKit
