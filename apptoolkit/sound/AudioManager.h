#pragma once
#include "apptoolkit/sound/AudioController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <memory>

namespace KernUtils::SoundManager::Audio {

// Builds the shared AudioController when it is created and plays the common click.
class AudioManager : public engine::Behaviour {
public:
    static constexpr const char* ClickSoundPath = "sfx/click";

    // The controller every player uses; replaced by each new AudioManager.
    static inline std::shared_ptr<AudioController> audioController;
    static inline engine::AudioClipPtr clickSound;

    // The click as a flat effect at full proportion; nothing before an AudioManager exists.
    static void Click();

    const char* TypeName() const override { return "AudioManager"; }
    template <class V> void Fields(V&) {}

protected:
    void Awake() override;
};

} // namespace KernUtils::SoundManager::Audio
