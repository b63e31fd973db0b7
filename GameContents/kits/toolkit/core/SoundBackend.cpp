/*
 * Forwards the kit's sound calls to the engine's static SoundManager, keeping no state of its own,
 * so modules that use this backend share the same set of sounds.
 */
#include "GameContents/kits/toolkit/core/SoundBackend.h"

#include "engine/audio/SoundManager.h"

namespace GameContents::Toolkit {

int SoundManagerBackend::Play(const engine::AudioClipPtr& clip, bool looped)
{
    return engine::SoundManager::PlaySound(clip, looped);
}

bool SoundManagerBackend::IsPlaying(int id) const { return engine::SoundManager::IsPlaying(id); }

void SoundManagerBackend::Stop(int id)
{
    if (engine::SoundManager::IsPlaying(id)) engine::SoundManager::Stop(id);
}

void SoundManagerBackend::StopAny(int id)
{
    if (auto audio = engine::SoundManager::GetSoundAudio(id)) audio->Stop();
}

bool SoundManagerBackend::IsClipPlaying(const engine::AudioClipPtr& clip) const
{
    // A null clip is not looked up at all; it counts as having no sound, so the answer is false.
    auto audio = clip ? engine::SoundManager::GetSoundAudio(clip) : nullptr;
    return audio && audio->IsPlaying();
}

void SoundManagerBackend::StopClip(const engine::AudioClipPtr& clip)
{
    if (auto audio = clip ? engine::SoundManager::GetSoundAudio(clip) : nullptr) audio->Stop();
}

} // namespace GameContents::Toolkit
