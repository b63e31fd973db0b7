#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <functional>
#include <memory>

namespace PelloMi::UIKit {

// The interface kit's sounds.
struct UIKitSounds {
    engine::AudioClipPtr SoundClick;
    template <class V> void Fields(V& v) { v("SoundClick", SoundClick); }
};

// Sounds a click and runs a waiting action 0.4 s (game time) later; a request made while an
// action waits is dropped.
class SoundPlayer : public engine::Behaviour {
public:
    static constexpr float ClickSeconds = 0.4f;

    void PlayClickSound() { PlayClickSound(nullptr); }
    void PlayClickSound(std::function<void()> onFinishCallback);

    bool IsPlaying() const { return _isPlaying; }
    bool HasPendingCallback() const { return bool(_clickCallback); }

    std::shared_ptr<UIKitSounds> _uiSounds;

    const char* TypeName() const override { return "SoundPlayer"; }
    template <class V> void Fields(V& v) { v("_uiSounds", _uiSounds); }

protected:
    void Start() override;

private:
    engine::Routine WaitForClick();
    std::function<void()> _clickCallback;
    bool _isPlaying = false;
};

} // namespace PelloMi::UIKit
