#pragma once
#include "engine/audio/AudioClip.h"

namespace KernUtils::SoundManager::Audio {

// Looping music clips, each known by the code its play returned.
class IMusicPlayer {
public:
    virtual ~IMusicPlayer() = default;
    virtual int PlayMusicClip(const engine::AudioClipPtr& clip, float volumeProportion) = 0;
    virtual void StopPlayingMusicClip(int audioCode) = 0;
    virtual void PausePlayingClip(int audioCode) = 0;
    virtual void ResumeClipIfInPause(int audioCode) = 0;
    virtual bool IsMusicClipCodePlaying(int audioCode) const = 0;
};

} // namespace KernUtils::SoundManager::Audio
