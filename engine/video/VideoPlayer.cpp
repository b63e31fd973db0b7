/*
 * Drives a decoder from the frame loop. Prepare opens the clip and builds the texture and the
 * sound ring; Update then advances the play time, has Present fetch the picture and has FeedSound
 * copy decoded sound into the ring. Sound is addressed by clip sample index, and its ring slot is
 * that index modulo the ring length. Seeks go through SetTime, which moves the decoder, the ring
 * marks and the source together.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr int kRate = VideoDecoder::kAudioRate;
constexpr int kChannels = VideoDecoder::kAudioChannels;
// One second of sound, played round and round while the player writes ahead of it.
constexpr int64_t kRingFrames = kRate;

// Rounds to the nearest sample, so 0.5 s gives 22050.
int64_t SampleAt(double seconds) { return int64_t(std::llround(seconds * kRate)); }

} // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

// A new clip leaves the player stopped at zero with no current frame, even if the old one was
// playing. Before Start the clip is only stored, and Start opens it.
void VideoPlayer::SetClip(VideoClipPtr clip)
{
    if (clip == _clip) return;
    Release();
    _clip = std::move(clip);
    _time = 0;
    _frame = -1;
    _playing = false;
    if (_started) Prepare();
}

void VideoPlayer::SetTargetImage(RawImage* image)
{
    _targetImage = image;
    if (image && _texture) image->SetTexture(_texture);
}

void VideoPlayer::SetVolume(float volume)
{
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (auto* source = _audioOutput.Get()) source->SetVolume(_volume);
}

void VideoPlayer::Awake() {}

void VideoPlayer::Start()
{
    _started = true;
    if (!Prepare()) return;
    if (_playOnAwake) Play();
}

// Does nothing when a decoder is already open, so Play can call it each time. After a failure the
// decoder stays null, Update idles and the next Play tries again.
bool VideoPlayer::Prepare()
{
    if (_decoder) return true;
    if (!_clip) return false;
    std::string error;
    _decoder = VideoDecoder::Open(_clip->SharedBytes(), VideoClip::Limits(), error);
    if (!_decoder) {
        Log::Warning("[Video] \"" + _clip->Name() + "\" cannot be played: " + error);
        return false;
    }
    const auto& info = _decoder->GetInfo();
    _texture = std::make_shared<Texture2D>(info.width, info.height);
    _texture->SetName(_clip->Name());
    if (auto* image = _targetImage.Get()) image->SetTexture(_texture);
    if (info.hasAudio) {
        _ring = AudioClip::Create(_clip->Name() + " sound", int(kRingFrames), kChannels, kRate);
        AudioSource* source = _audioOutput.Get();
        if (!source && GetSceneObject()) {
            source = GetSceneObject()->AddComponent<AudioSource>();
            _audioOutput = source;
        }
        if (source) {
            source->SetPlayOnAwake(false);
            source->SetLoop(true);
            source->SetClip(_ring);
            source->SetVolume(_volume);
        }
    }
    // The picture at the play time is presented in the next Update.
    _time = std::clamp(_time, 0.0, info.length);
    // A time set before the decoder existed was only stored, so the decoder is moved there now.
    if (_time > 0) _decoder->Seek(_time);
    _written = _cleared = SampleAt(_time);
    _seekPending = true;
    return true;
}

void VideoPlayer::Release()
{
    if (auto* source = _audioOutput.Get()) {
        // The source may have been given another clip meanwhile, which must not be stopped or
        // taken away.
        if (_ring && source->Clip() == _ring) {
            source->Stop();
            source->SetClip(nullptr);
        }
    }
    _decoder.reset();
    _ring.reset();
    _seekPending = false;
}

void VideoPlayer::SetTime(double seconds)
{
    // NaN would pass through the clamp and reach llround, which has no defined result for it.
    if (!std::isfinite(seconds)) seconds = 0;
    _time = std::clamp(seconds, 0.0, Length());
    if (!_decoder) return;
    _decoder->Seek(_time);
    _seekPending = true;
    // Sound written for the old position would otherwise be heard at the new one, since both share
    // the same slots.
    if (_ring) {
        std::vector<float> silence(size_t(kRingFrames) * kChannels, 0.0f);
        _ring->SetData(silence, 0);
    }
    _written = _cleared = SampleAt(_time);
    SyncSound();
}

void VideoPlayer::SyncSound()
{
    AudioSource* source = _audioOutput.Get();
    if (!source || !_ring || source->Clip() != _ring) return;
    // The source's position runs within the one-second ring: at 2.25 s the sample is 99225, the
    // slot 11025, and the source goes to 0.25 s.
    source->SetTime(float(double(SampleAt(_time) % kRingFrames) / kRate));
}

void VideoPlayer::Play()
{
    if (!Prepare()) return;
    if (_time >= Length()) SetTime(0);
    _playing = true;
    if (AudioSource* source = _audioOutput.Get(); source && _ring && source->Clip() == _ring) {
        if (source->IsPaused()) source->UnPause();
        else if (!source->IsPlaying()) source->Play();
        SyncSound();
    }
}

void VideoPlayer::Pause()
{
    _playing = false;
    if (AudioSource* source = _audioOutput.Get(); source && _ring && source->Clip() == _ring && source->IsPlaying())
        source->Pause();
}

void VideoPlayer::Stop()
{
    _playing = false;
    if (AudioSource* source = _audioOutput.Get(); source && _ring && source->Clip() == _ring) source->Stop();
    SetTime(0);
}

void VideoPlayer::OnDisable() { Pause(); }

void VideoPlayer::OnDestroy() { Release(); }

void VideoPlayer::Update()
{
    if (!_decoder) return;
    bool ended = false;
    if (_playing) {
        _time += Time::DeltaTime();
        if (_time >= Length()) {
            _time = Length();
            ended = true;
        }
    }
    // The last picture is presented before a loop rewinds, and a seek is served while paused.
    if (_playing || _seekPending) Present();
    FeedSound();
    if (!ended) return;
    if (_loop) {
        SetTime(0);
    } else {
        Pause();
    }
    // Raised last, so a handler finds the player already rewound or paused.
    _loopPointReached.Raise(this);
}

void VideoPlayer::Present()
{
    const bool seek = _seekPending;
    _seekPending = false;
    const bool changed = _decoder->DecodeTo(_time, kAudioLead);
    // After a seek the picture counts as presented even when it is the same one; the texture
    // already holds it, so only the index and the event are renewed.
    if (!_decoder->HasFrame() || (!changed && !seek)) return;
    if (changed) {
        if (!_decoder->CopyFrame(_texture->Data())) return;
        _texture->Apply();
    }
    _frame = _decoder->FrameIndex();
    if (_sendFrameReadyEvents) _frameReady.Raise(this, _frame);
}

void VideoPlayer::FeedSound()
{
    if (!_ring || !_decoder) return;
    const int64_t head = SampleAt(_time);
    // The mixer plays a frame behind the pictures; what lies well behind both was played and
    // is silenced, so a stall never plays the last second again. Silenced slots stay clear of
    // the ones written ahead (at most half a ring past the play time).
    const int64_t behind = head - kRingFrames / 4;
    // At most a quarter of the ring is silenced at once. With the head at 88200, samples 66150 to
    // 77175 are cleared and writing ends by 110250, exactly one ring after 66150, so the two never
    // share a slot.
    const int64_t from = std::max(_cleared, behind - kRingFrames / 4);
    if (behind > from) {
        std::vector<float> silence(size_t(behind - from) * kChannels, 0.0f);
        const int64_t slot = from % kRingFrames;
        // A run past the ring's end is split: 5000 samples from slot 40000 become 4100 there and
        // 900 at slot 0.
        const int64_t first = std::min<int64_t>(behind - from, kRingFrames - slot);
        _ring->SetData(std::span<const float>(silence.data(), size_t(first) * kChannels), int(slot));
        if (behind - from > first)
            _ring->SetData(std::span<const float>(silence.data() + first * kChannels, size_t(behind - from - first) * kChannels), 0);
    }
    _cleared = std::max(_cleared, behind);

    const auto& audio = _decoder->Audio();
    const int64_t start = _decoder->AudioStart();
    const int64_t available = start + int64_t(audio.size() / kChannels);
    const int64_t begin = std::max({_written, start, behind});
    const int64_t end = std::min(available, head + kRingFrames / 2);
    if (end > begin) {
        int64_t at = begin;
        while (at < end) {
            const int64_t slot = at % kRingFrames;
            const int64_t n = std::min(end - at, kRingFrames - slot);
            _ring->SetData(std::span<const float>(audio.data() + (at - start) * kChannels, size_t(n) * kChannels), int(slot));
            at += n;
        }
        _written = end;
    }
    // Sound already copied, or too late to be heard, is dropped so the decoder's buffer does not
    // pile up.
    _decoder->DropAudioBefore(std::max(_written, behind));
}

} // namespace engine
