/*
 * Keeps the on/off switches apart from the volumes, so a caller can mute a channel without passing
 * a level; BackgroundMusic mutes and sets volumes through this interface.
 */
#pragma once

namespace KernUtils::SoundManager::Audio {

// The four stored sound settings.
class IAudioController {
public:
    virtual ~IAudioController() = default;
    virtual void SetSoundEnabled(bool isEnable) = 0;
    virtual void SetMusicEnabled(bool isEnabled) = 0;
    virtual void SetSoundVolume(float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool IsSoundEnabled() const = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual float SoundVolume() const = 0;
    virtual float MusicVolume() const = 0;
};

} // namespace KernUtils::SoundManager::Audio
