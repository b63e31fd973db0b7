#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystemHandlers.h"

#include <memory>

namespace KernUtils::SoundManager::Audio {
class AudioController;
}

namespace Velmora {

// Shrinks a button a little while it is pressed and clicks when it is let go.
class UIButtonAnimationClick : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr const char* ClickSoundPath = "sfx/click";
    static constexpr float PressedFactor = 0.95f;
    static constexpr float Seconds = 0.3f;

    std::shared_ptr<KernUtils::SoundManager::Audio::AudioController> audioController;
    engine::AudioClipPtr clickSound;
    float scale = 1;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
};

} // namespace Velmora
