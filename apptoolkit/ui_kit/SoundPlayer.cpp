/*
 * Plays a click sound and delays the caller's action until WaitForClick has waited out
 * ClickSeconds; _clickCallback holds that action meanwhile, and _isPlaying keeps the sound from
 * starting twice.
 */
#include "apptoolkit/ui_kit/SoundPlayer.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace PelloMi::UIKit {

void SoundPlayer::Start()
{
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Ref<SoundPlayer> self(this);
        button->OnClick().AddListener([self] {
            if (self) self->PlayClickSound();
        });
    }
}

void SoundPlayer::PlayClickSound(std::function<void()> onFinishCallback)
{
    if (_clickCallback) return;
    _clickCallback = std::move(onFinishCallback);
    if (!_isPlaying) {
        _isPlaying = true;
        if (_uiSounds && _uiSounds->SoundClick) engine::SoundManager::PlayUISound(_uiSounds->SoundClick);
    }
    StartRoutine(WaitForClick());
}

engine::Routine SoundPlayer::WaitForClick()
{
    co_await engine::WaitForSeconds{ClickSeconds};
    _isPlaying = false;
    // The member is emptied before the call, so an action that itself calls PlayClickSound finds
    // the slot free.
    auto callback = std::move(_clickCallback);
    _clickCallback = nullptr;
    if (callback) callback();
}

} // namespace PelloMi::UIKit
