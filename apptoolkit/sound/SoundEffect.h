#pragma once
#include "engine/audio/AudioClip.h"

#include <string>
#include <vector>

namespace KernUtils::SoundManager::Audio {

class AudioController;

// Class-wide front for effects, voices (one at a time) and named music (one at a time),
// remembering the codes it started so they can be stopped together. The controller is the
// caller's, usually AudioManager::audioController; a null controller does nothing.
class SoundEffect {
public:
    // "None" for the remembered codes (the controller's own codes start at 1).
    static constexpr int NoCode = -111;

    static int PlaySound(AudioController* audioPlayer, const engine::AudioClipPtr& clip, float volume, bool loop);
    static void StopSound(AudioController* audioPlayer, int id);
    static void StopAllSounds(AudioController* audioPlayer);

    static int PlayVoice(AudioController* audioPlayer, const engine::AudioClipPtr& clip, float volume, bool loop);
    static void StopVoice(AudioController* audioPlayer, int id);
    static void StopAllVoice(AudioController* audioPlayer);

    // NoCode, starting nothing, when the last music started here has the same clip name.
    static int PlayMusic(AudioController* musicPlayer, const engine::AudioClipPtr& clip, float volume);
    static void StopMusic(AudioController* musicPlayer, int indexOfAudio);
    static void StopAllMusic(AudioController* musicPlayer);

    // `enabled` true switches the channel on.
    static void MuteMusic(AudioController* audioController, bool enabled);
    static void MuteSound(AudioController* audioController, bool enabled);

    static const std::vector<int>& AllPlayingSoundIds() { return allPlayingSoundIds; }
    static const std::vector<int>& AllPlayingVoiceIds() { return allPlayingVoiceIds; }
    static const std::vector<int>& AllPlayingMusicIds() { return allPlayingMusicIds; }
    static int LastPlayingVoiceId() { return lastPlayingVoiceId; }
    static int LastPlayingMusicId() { return lastPlayingMusicId; }
    static const std::string& LastPlayingMusicName() { return lastPlayingMusicName; }
    // Back to the start values, as at the start of a run.
    static void ResetClassState();

private:
    static inline std::vector<int> allPlayingSoundIds;
    static inline std::vector<int> allPlayingVoiceIds;
    static inline std::vector<int> allPlayingMusicIds;
    static inline int lastPlayingVoiceId = NoCode;
    static inline int lastPlayingMusicId = NoCode;
    static inline std::string lastPlayingMusicName;
};

} // namespace KernUtils::SoundManager::Audio
