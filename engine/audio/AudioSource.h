#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <vector>

namespace engine {

enum class AudioRolloffMode { Logarithmic, Linear };

// Plays a clip at the place of its scene object. Time advances with the frame loop's unscaled
// time (the mixer steps every playing source once per frame), so IsPlaying and Time are exact
// without a sound device. Disabling the component stops it; enabling it plays the clip again
// when PlayOnAwake is set.
class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    const AudioClipPtr& Clip() const { return _clip; }
    // A different clip stops the main playback (one-shots go on); the same clip changes nothing.
    void SetClip(AudioClipPtr clip);

    // Starts the clip from the beginning (restarts it when playing); nothing without a clip.
    void Play();
    void PlayDelayed(float delaySeconds);
    // An overlapping play of `clip` that does not touch the main clip, time or loop.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    // Stops the main clip and every one-shot; the time goes back to 0.
    void Stop();
    void Pause();
    void UnPause();

    // True while the main clip or a one-shot plays (also while a delayed play waits); false
    // while paused.
    bool IsPlaying() const;
    // The clips of the one-shots still sounding, oldest first.
    std::vector<AudioClipPtr> PlayingOneShots() const;
    bool IsPaused() const { return _paused; }

    // Playback position of the main clip in seconds.
    float Time() const { return float(_time); }
    double TimePrecise() const { return _time; }
    void SetTime(float seconds);
    int TimeSamples() const;
    void SetTimeSamples(int samples);

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    // 0 is the highest priority, 256 the lowest; kept for the output's voice stealing.
    int Priority() const { return _priority; }
    void SetPriority(int priority);
    // 0 flat (2D) to 1 fully positioned (3D).
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);
    // -1 left to 1 right, for flat playback.
    float PanStereo() const { return _panStereo; }
    void SetPanStereo(float pan);
    float MinDistance() const { return _minDistance; }
    void SetMinDistance(float distance);
    float MaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance);
    AudioRolloffMode RolloffMode() const { return _rolloffMode; }
    void SetRolloffMode(AudioRolloffMode mode) { _rolloffMode = mode; }
    float DopplerLevel() const { return _dopplerLevel; }
    void SetDopplerLevel(float level);
    float Spread() const { return _spread; }
    void SetSpread(float degrees);
    float ReverbZoneMix() const { return _reverbZoneMix; }
    void SetReverbZoneMix(float mix);
    bool IgnoreListenerPause() const { return _ignoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore) { _ignoreListenerPause = ignore; }
    bool IgnoreListenerVolume() const { return _ignoreListenerVolume; }
    void SetIgnoreListenerVolume(bool ignore) { _ignoreListenerVolume = ignore; }

    const char* TypeName() const override { return "AudioSource"; }
    template <class V>
    void Fields(V& v)
    {
        v("clip", _clip)("volume", _volume)("pitch", _pitch)("loop", _loop)("mute", _mute)(
            "playOnAwake", _playOnAwake)("priority", _priority)("spatialBlend", _spatialBlend)(
            "panStereo", _panStereo)("minDistance", _minDistance)("maxDistance", _maxDistance);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    struct OneShot {
        AudioClipPtr clip;
        double time = 0;
        float volumeScale = 1;
    };
    // One frame of the mixer: mixes into `out` (when given) and advances the time.
    void Advance(double dt, bool listenerPaused);
    void Mix(float* out, int frames, int rate, int channels, float gainLeft, float gainRight) const;
    bool HasWork() const { return _mainPlaying || !_oneShots.empty(); }
    void Activate();
    void Deactivate();

    AudioClipPtr _clip;
    double _time = 0;
    double _delay = 0;
    bool _mainPlaying = false;
    bool _paused = false;
    std::vector<OneShot> _oneShots;
    int _activeIndex = -1; // place in the mixer's list

    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    int _priority = 128;
    float _spatialBlend = 0;
    float _panStereo = 0;
    float _minDistance = 1;
    float _maxDistance = 500;
    AudioRolloffMode _rolloffMode = AudioRolloffMode::Logarithmic;
    float _dopplerLevel = 1;
    float _spread = 0;
    float _reverbZoneMix = 1;
    bool _ignoreListenerPause = false;
    bool _ignoreListenerVolume = false;
};

} // namespace engine
