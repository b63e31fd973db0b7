#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoClip.h"

#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;
class Texture2D;
class VideoDecoder;

// Plays a VideoClip on the frame loop's clock: each Update advances the play time by the
// frame's duration, presents the last picture at or before it in `Texture()` (and on the
// target image when one is set) and keeps the sound a little ahead in a looping ring clip
// on an audio source, so the mixer plays it in step with the pictures.
class VideoPlayer : public Behaviour {
public:
    const char* TypeName() const override { return "VideoPlayer"; }

    const VideoClipPtr& Clip() const { return _clip; }
    void SetClip(VideoClipPtr clip);

    // Seconds.
    double Length() const { return _clip ? _clip->Length() : 0.0; }
    double Time() const { return _time; }
    // Moves to `seconds` (clamped to the clip); the picture there is presented in the next Update,
    // paused or not.
    void SetTime(double seconds);
    long Frame() const { return _frame; }
    long FrameCount() const { return _clip ? _clip->FrameCount() : 0; }

    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return _playing; }
    bool IsPrepared() const { return _decoder != nullptr; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop) { _loop = loop; }

    // Frame-ready notifications are sent only while switched on.
    bool SendFrameReadyEvents() const { return _sendFrameReadyEvents; }
    void SetSendFrameReadyEvents(bool send) { _sendFrameReadyEvents = send; }
    // (player, frame index) for every picture presented.
    Event<VideoPlayer*, long>& OnFrameReady() { return _frameReady; }
    // The clip reached its end (also each time round when looping).
    Event<VideoPlayer*>& OnLoopPointReached() { return _loopPointReached; }

    // The picture shown, the clip's size; null before a clip is prepared.
    const std::shared_ptr<Texture2D>& Texture() const { return _texture; }
    RawImage* TargetImage() const { return _targetImage.Get(); }
    void SetTargetImage(RawImage* image);
    // The source the sound goes to; one is added beside the player when none is set.
    AudioSource* AudioOutput() const { return _audioOutput.Get(); }
    void SetAudioOutput(AudioSource* source) { _audioOutput = source; }
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    template <class V>
    void Fields(V& v)
    {
        v("clip", _clip)("playOnAwake", _playOnAwake)("isLooping", _loop)("targetImage", _targetImage)(
            "audioOutput", _audioOutput)("volume", _volume);
    }

    VideoPlayer();
    ~VideoPlayer() override;

    // Seconds of sound kept decoded ahead of the play time.
    static constexpr double kAudioLead = 0.3;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Prepare();
    void Present();
    void FeedSound();
    void SyncSound();
    void Release();

    VideoClipPtr _clip;
    bool _playOnAwake = true;
    bool _loop = false;
    Ref<RawImage> _targetImage;
    Ref<AudioSource> _audioOutput;
    float _volume = 1;

    std::unique_ptr<VideoDecoder> _decoder;
    std::shared_ptr<Texture2D> _texture;
    std::shared_ptr<AudioClip> _ring;
    double _time = 0;
    long _frame = -1;
    bool _playing = false;
    bool _seekPending = false;
    bool _sendFrameReadyEvents = false;
    bool _started = false;
    int64_t _written = 0; // ring samples written up to (clip sample index)
    int64_t _cleared = 0; // ring samples already played and silenced up to
    Event<VideoPlayer*, long> _frameReady;
    Event<VideoPlayer*> _loopPointReached;
};

} // namespace engine
