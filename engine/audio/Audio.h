#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {

class AudioSource;
class Transform;
namespace detail { class SoundManagerService; }

enum class AudioType { Music, Sound, UISound };

// The sound manager's record of one started clip, found by its id or clip. Records of clips
// that ended or were stopped leave the manager; a record still held keeps answering (not
// playing). Volumes here are before the manager's global volumes.
class Audio : public std::enable_shared_from_this<Audio> {
public:
    int AudioID() const { return _id; }
    AudioType Type() const { return _type; }
    const AudioClipPtr& Clip() const { return _clip; }
    // A new clip takes effect at the next Play.
    void SetClip(AudioClipPtr clip) { _clip = std::move(clip); }

    bool IsPlaying() const;
    bool Paused() const { return _paused; }
    // Fading out before it stops.
    bool Stopping() const { return _stopping; }
    // Played at least once.
    bool Activated() const { return _activated; }

    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    // Kept playing across scene loads.
    bool Persist() const { return _persist; }
    void SetPersist(bool persist) { _persist = persist; }

    // The volume aimed at, 0 to 1.
    float Volume() const { return _targetVolume; }
    // The volume now, while a fade runs.
    float CurrentVolume() const { return _currentVolume; }
    void SetVolume(float volume);
    void SetVolume(float volume, float fadeSeconds);
    float FadeInSeconds() const { return _fadeIn; }
    void SetFadeInSeconds(float seconds);
    float FadeOutSeconds() const { return _fadeOut; }
    void SetFadeOutSeconds(float seconds);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);

    // The object a positioned sound follows (null for flat sounds).
    Transform* SourceTransform() const { return _sourceTransform.Get(); }
    void SetSourceTransform(Transform* transform);
    // The engine source that plays it; null once the record has left the manager.
    AudioSource* Source() const;

    // Starts the clip from its beginning, fading in over FadeInSeconds.
    void Play();
    void Play(float volume);
    // Fades out over FadeOutSeconds, then stops (at once when that is 0 or it is paused).
    void Stop();
    void Pause();
    void Resume();

    Audio(int id, AudioType type, AudioClipPtr clip, bool loop, bool persist, float volume, float fadeIn,
          float fadeOut, Transform* sourceTransform, detail::SoundManagerService* manager);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

private:
    friend class detail::SoundManagerService;
    void StartFade(float to, float seconds);
    void Update(float dt);
    void StopNow();
    void ReleaseSource();
    float ChannelGain() const;

    int _id;
    AudioType _type;
    AudioClipPtr _clip;
    bool _loop;
    bool _persist;
    float _targetVolume;
    float _currentVolume = 0;
    float _fadeIn;
    float _fadeOut;
    float _pitch = 1;
    Ref<Transform> _sourceTransform;
    bool _followsTransform = false;
    Ref<AudioSource> _source;
    bool _paused = false;
    bool _stopping = false;
    bool _activated = false;
    // A running fade: from, to, elapsed and length in seconds.
    float _fadeFrom = 0, _fadeTo = 0, _fadeElapsed = 0, _fadeLength = 0;
    detail::SoundManagerService* _manager; // null once the manager is gone
};

using AudioPtr = std::shared_ptr<Audio>;

} // namespace engine
