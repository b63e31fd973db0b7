#pragma once
#include "GameContents/kits/toolkit/core/SoundBackend.h"

#include <map>
#include <memory>

namespace KernUtils::SoundManager::Audio {
class AudioController;
class IAudioPlayer;
} // namespace KernUtils::SoundManager::Audio

namespace GameContents::Toolkit {

class ModuleContext;

// The kit's 2D sounds through the app's own audio player, so the app's sound switch and volume
// apply and the codes are the app's. The player is taken on the first sound operation: the
// app's shared controller, made (and shared with the app) when there is none yet; it is kept
// from then on, whatever later replaces the app's.
class AppAudioBackend final : public SoundBackend {
public:
    int Play(const engine::AudioClipPtr& clip, bool looped) override;
    bool IsPlaying(int id) const override;
    void Stop(int id) override;
    bool IsClipPlaying(const engine::AudioClipPtr& clip) const override;
    void StopClip(const engine::AudioClipPtr& clip) override;
    // The app's player issues a code for a play without a clip too (one that never plays).
    bool PlaysWithoutClip() const override { return true; }

    KernUtils::SoundManager::Audio::IAudioPlayer& GetAudioPlayer() const;

private:
    mutable std::shared_ptr<KernUtils::SoundManager::Audio::AudioController> _controller;
    // The codes this module's plays were given, with their clips, for the lookups by clip.
    std::map<int, std::weak_ptr<engine::AudioClip>> _clips;
};

// The module's app player; null when the module's sounds go elsewhere.
KernUtils::SoundManager::Audio::IAudioPlayer* GetAudioPlayer(const ModuleContext& context);

} // namespace GameContents::Toolkit
