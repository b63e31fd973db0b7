#pragma once
// Sound players keep class-wide state; each test starts and ends without it.
#include "apptoolkit/sound/AudioManager.h"
#include "apptoolkit/sound/BackgroundMusic.h"
#include "apptoolkit/sound/SoundEffect.h"
#include "engine/audio/AudioResources.h"

namespace toolkit_test {

inline void ResetSoundState()
{
    using namespace KernUtils::SoundManager::Audio;
    AudioManager::audioController.reset();
    AudioManager::clickSound.reset();
    BackgroundMusic::ResetClassState();
    SoundEffect::ResetClassState();
    engine::AudioResources::Clear(true);
}

} // namespace toolkit_test
