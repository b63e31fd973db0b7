/*
 * Plays a word unless the sound last started through the same audioId is still playing, so
 * repeated touches do not overlap. The caller keeps audioId between calls; its starting value of
 * -1111 skips the lookup.
 */
#include "GameContents/sort_by_type_kit/Words.h"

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
    audioId = engine::SoundManager::PlaySound(word);
}

} // namespace GameContents::SortByTypeKit
