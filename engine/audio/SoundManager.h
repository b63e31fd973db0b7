#pragma once
#include "engine/audio/Audio.h"

#include <memory>

namespace engine {

class Transform;

// The sound-manager package: plays clips as music (one at a time; a new piece fades the old one
// out while it fades in), as sounds and as interface sounds, each play returning an id that is
// never -1 and that the lookups accept in the same frame. Everything runs on the frame thread
// and acts on the current engine. Unknown ids read as not playing.
class SoundManager {
public:
    // Music: `fadeInSeconds` for this piece, `fadeOutSeconds` when it is stopped or replaced;
    // `currentMusicFadeOutSeconds` >= 0 overrides the fade-out of the music it replaces.
    static int PlayMusic(const AudioClipPtr& clip);
    static int PlayMusic(const AudioClipPtr& clip, float volume);
    static int PlayMusic(const AudioClipPtr& clip, float volume, bool loop, bool persist);
    static int PlayMusic(const AudioClipPtr& clip, float volume, bool loop, bool persist, float fadeInSeconds,
                         float fadeOutSeconds);
    static int PlayMusic(const AudioClipPtr& clip, float volume, bool loop, bool persist, float fadeInSeconds,
                         float fadeOutSeconds, float currentMusicFadeOutSeconds, Transform* sourceTransform);

    // Sounds; with a source transform the sound is positioned at that object and follows it
    // (and stops when it is destroyed).
    static int PlaySound(const AudioClipPtr& clip);
    static int PlaySound(const AudioClipPtr& clip, bool loop);
    static int PlaySound(const AudioClipPtr& clip, float volume);
    static int PlaySound(const AudioClipPtr& clip, float volume, bool loop, Transform* sourceTransform = nullptr,
                         bool persist = false);

    // Interface sounds: flat, and they go on while the listener is paused.
    static int PlayUISound(const AudioClipPtr& clip);
    static int PlayUISound(const AudioClipPtr& clip, float volume, bool persist = false);

    // Lookups: null when the manager holds no such record.
    static AudioPtr GetAudio(int audioID);
    static AudioPtr GetMusicAudio(int audioID);
    static AudioPtr GetSoundAudio(int audioID);
    static AudioPtr GetUISoundAudio(int audioID);
    // The record that plays `clip` (a playing one first), of any kind or of one kind.
    static AudioPtr GetAudio(const AudioClipPtr& clip);
    static AudioPtr GetMusicAudio(const AudioClipPtr& clip);
    static AudioPtr GetSoundAudio(const AudioClipPtr& clip);
    static AudioPtr GetUISoundAudio(const AudioClipPtr& clip);

    static bool IsPlaying(int audioID);
    static void Stop(int audioID);
    // Music fades out (over `musicFadeOutSeconds` when >= 0, else each piece's own fade-out).
    static void StopAll(float musicFadeOutSeconds = -1);
    static void StopAllMusic(float fadeOutSeconds = -1);
    static void StopAllSounds();
    static void StopAllUISounds();
    static void PauseAll();
    static void ResumeAll();
    static void PauseAllMusic();
    static void ResumeAllMusic();
    static void PauseAllSounds();
    static void ResumeAllSounds();
    static void PauseAllUISounds();
    static void ResumeAllUISounds();

    // Global volumes, 0 to 1, multiplied with each record's volume.
    static float GlobalVolume();
    static void SetGlobalVolume(float volume);
    static float GlobalMusicVolume();
    static void SetGlobalMusicVolume(float volume);
    static float GlobalSoundsVolume();
    static void SetGlobalSoundsVolume(float volume);
    static float GlobalUISoundsVolume();
    static void SetGlobalUISoundsVolume(float volume);

    // When set, playing a clip that a record of that kind already holds returns that record's id.
    static bool IgnoreDuplicateMusic();
    static void SetIgnoreDuplicateMusic(bool ignore);
    static bool IgnoreDuplicateSounds();
    static void SetIgnoreDuplicateSounds(bool ignore);
    static bool IgnoreDuplicateUISounds();
    static void SetIgnoreDuplicateUISounds(bool ignore);

    // Records the manager holds now.
    static int AudioCount();
};

} // namespace engine
