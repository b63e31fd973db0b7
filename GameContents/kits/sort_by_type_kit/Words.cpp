/*
 * Starts word sounds so that repeated touches don't overlap: the caller's `audioId` remembers the
 * last sound and is asked about before a new one starts.
 */
#include "GameContents/kits/sort_by_type_kit/Words.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundManager.h"

namespace GameContents::SortByTypeKit {

void SpeakWord(const engine::AudioClipPtr& word, int& audioId)
{
    if (!word) return;
    if (audioId != -1111) {
        auto last = engine::SoundManager::GetSoundAudio(audioId);
        if (last && last->IsPlaying()) return;
    }
    // The id changes only when a new sound starts; a touch ignored during playback leaves it on
    // the playing word.
    audioId = engine::SoundManager::PlaySound(word);
}

bool InterfaceSoundPlaying(int audioId)
{
    if (audioId == -1111) return false;
    auto last = engine::SoundManager::GetUISoundAudio(audioId);
    return last && last->IsPlaying();
}

void SpeakInterfaceWord(const engine::AudioClipPtr& word, int& audioId)
{
    if (!word || InterfaceSoundPlaying(audioId)) return;
    audioId = engine::SoundManager::PlayUISound(word);
}

} // namespace GameContents::SortByTypeKit
