/*
 * Plays, stops and awaits clips through the sound manager and keeps no state of its own. A null
 * clip returns before the manager is reached, with -1, false or a finished routine. The item
 * sounds at the end go through PlaySound, so an item with a missing clip stays silent.
 */
#include "GameContents/kits/game_controller_base/AudioClipExtensions.h"

#include "GameContents/kits/game_controller_base/DataAssets.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundManager.h"

namespace GameContents::GameControllerKit {

// Audio the manager already has for the clip is reused, restarted if idle, and its id returned.
// volume, loop and persist then go unused: they count only when the manager has no audio for the
// clip yet.
int AudioClipExtensions::PlayMusicIfNotPlaying(const engine::AudioClipPtr& clip, float volume, bool loop, bool persist)
{
    if (!clip) return kNone;
    if (auto audio = engine::SoundManager::GetMusicAudio(clip)) {
        if (!audio->IsPlaying()) audio->Play();
        return audio->AudioID();
    }
    return engine::SoundManager::PlayMusic(clip, volume, loop, persist);
}

int AudioClipExtensions::PlaySoundIfNotPlaying(const engine::AudioClipPtr& clip, float volume, bool loop)
{
    if (!clip) return kNone;
    if (auto audio = engine::SoundManager::GetSoundAudio(clip)) {
        if (!audio->IsPlaying()) audio->Play();
        return audio->AudioID();
    }
    return engine::SoundManager::PlaySound(clip, volume, loop, nullptr);
}

int AudioClipExtensions::PlaySound(const engine::AudioClipPtr& clip, float volume, bool loop)
{
    if (!clip) return kNone;
    return engine::SoundManager::PlaySound(clip, volume, loop, nullptr);
}

// Takes the clip by value because the routine runs on over later frames, when a caller's reference
// may be gone. With loop set, it goes on until something else stops the sound.
engine::Routine AudioClipExtensions::PlaySoundAsync(engine::AudioClipPtr clip, float volume, bool loop)
{
    if (!clip) co_return;
    const int id = engine::SoundManager::PlaySound(clip, volume, loop, nullptr);
    while (engine::SoundManager::IsPlaying(id)) co_yield nullptr;
}

engine::Routine AudioClipExtensions::PlayMusicAsync(engine::AudioClipPtr clip, float volume, bool loop)
{
    if (!clip) co_return;
    const int id = engine::SoundManager::PlayMusic(clip, volume, loop, false);
    while (engine::SoundManager::IsPlaying(id)) co_yield nullptr;
}

// False covers three cases: no clip, no audio found for it, and audio that is idle.
bool AudioClipExtensions::StopReturn(const engine::AudioClipPtr& clip)
{
    if (!clip) return false;
    auto audio = engine::SoundManager::GetAudio(clip);
    if (!audio || !audio->IsPlaying()) return false;
    audio->Stop();
    return true;
}

void AudioClipExtensions::Stop(const engine::AudioClipPtr& clip)
{
    if (!clip) return;
    if (auto audio = engine::SoundManager::GetAudio(clip); audio && audio->IsPlaying()) audio->Stop();
}

void ItemActionSoundsDataAsset::PlayGet() const { AudioClipExtensions::PlaySound(getSound(), 1, false); }
void ItemActionSoundsDataAsset::PlayRight() const { AudioClipExtensions::PlaySound(rightSound, 1, false); }
void ItemActionSoundsDataAsset::PlayWrong() const { AudioClipExtensions::PlaySound(wrongSound(), 1, false); }
void ItemActionSoundsDataAsset::PlayMiss() const { AudioClipExtensions::PlaySound(missSound(), 1, false); }

} // namespace GameContents::GameControllerKit
