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
    static void Stop(const engine::AudioClipPtr& clip);
};

} // namespace GameContents::GameControllerKit
