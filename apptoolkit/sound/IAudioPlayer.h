/*
 * Lets callers play and steer effects without naming the controller class, as TestGameAudio does
 * with the shared controller.
 */
#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Vector.h"

namespace KernUtils::SoundManager::Audio {

// Flat and positioned effects, each known by the code its play returned.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;
    // The returned code is what the later stop, move and playing checks take, so a caller who
    // needs them must keep it.
    virtual int PlayAudioClip2D(const engine::AudioClipPtr& clip, float volumeProportion, bool looped) = 0;
    virtual int PlayAudioClip3D(const engine::AudioClipPtr& clip, engine::Vector3 position, float maxSoundDistance,
                                float volumeProportion, bool looped) = 0;
    virtual void StopPlayingClip(int audioCode) = 0;
    virtual bool IsAudioClipCodePlaying(int audioCode) const = 0;
    virtual void SetAudioListenerToPosition(engine::Vector3 position) = 0;
    virtual void SetSourcePositionTo(int audioCode, engine::Vector3 destinationPos) = 0;
};

} // namespace KernUtils::SoundManager::Audio
