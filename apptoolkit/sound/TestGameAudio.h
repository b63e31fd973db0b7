#pragma once
#include "apptoolkit/sound/IAudioPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

namespace KernUtils::SoundManager::Audio {

// Buttons of the sound test scene's game side.
class TestGameAudio : public engine::Behaviour {
public:
    std::vector<engine::AudioClipPtr> sounds;
    std::shared_ptr<IAudioPlayer> audioPlayer;

    void PlayGameBgMusic();
    void PlayMenuBgMusic();
    // A clip of `sounds` chosen uniformly at random, as a flat effect.
    void PlayRandomSoundEffect();

    const char* TypeName() const override { return "TestGameAudio"; }
    template <class V> void Fields(V& v) { v("sounds", sounds); }

protected:
    void Start() override;
};

} // namespace KernUtils::SoundManager::Audio
