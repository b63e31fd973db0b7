#pragma once
#include "engine/audio/AudioListener.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace KernUtils::SoundManager::Audio {

// Sits on the persistent "AUDIO" object that carries every source the controller starts.
class AudioPresenter : public engine::Behaviour {
public:
    engine::Ref<engine::AudioListener> AudioListener;

    template <class V> void Fields(V& v) { v("AudioListener", AudioListener); }
    const char* TypeName() const override { return "AudioPresenter"; }

protected:
    void Awake() override;
};

} // namespace KernUtils::SoundManager::Audio
