/*
 * Builds the shared controller and loads the click clip on Awake; the static Click then plays
 * through both, returning quietly while there is no controller.
 */
#include "apptoolkit/sound/AudioManager.h"

#include "apptoolkit/sound/SoundEffect.h"
#include "engine/audio/AudioResources.h"

namespace KernUtils::SoundManager::Audio {

void AudioManager::Awake()
{
    audioController = std::make_shared<AudioController>();
    clickSound = engine::AudioResources::Load(ClickSoundPath);
}

void AudioManager::Click()
{
    if (!audioController) return;
    SoundEffect::PlaySound(audioController.get(), clickSound, 1, false);
}

} // namespace KernUtils::SoundManager::Audio
