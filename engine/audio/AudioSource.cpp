/*
 * Keeps the playback state of one source: a main clip with position, delay and loop, plus a list
 * of overlapping one-shots. Starting either puts the source in AudioSystem's active list. From
 * there the system calls Mix to add samples at the current positions and then Advance to move
 * them, and drops the source once HasWork() is false. Mix changes no state, so playback timing
 * comes from Advance alone and needs no sound device.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Maths.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Frame times are floats: a clip counts as ended when less than this remains, so a 2 s clip
// ends on the frame whose summed time is 2 s even when the summed floats fall a hair short.
double EndTolerance(double length) { return 1e-6 + length * 1e-7; }

// Advances a play position; false when a non-looping play has run out.
bool AdvancePosition(double& time, double delta, double length, bool loop)
{
    // Time and delta are in clip seconds, with delta already scaled by pitch and negative for
    // reverse play.
    time += delta;
    if (delta >= 0) {
        if (time < length - EndTolerance(length)) return true;
        if (!loop) return false;
        // fmod by a zero length would give NaN, so a looping empty clip stays at 0 and keeps
        // playing.
        if (length <= 0) {
            time = 0;
            return true;
        }
        // The overshoot carries into the next round: in a 2 s clip, 1.9 plus 0.3 gives 2.2 and
        // wraps to 0.2.
        time = std::fmod(time, length);
        // A time a hair short of the end passes through fmod unchanged and counts as the start of
        // the next round.
        if (time > length - EndTolerance(length)) time = 0;
        return true;
    }
    if (time > 0) return true;
    if (!loop || length <= 0) return false;
    // fmod keeps the sign of its first argument: in a 2 s clip, 0.1 minus 0.3 gives -0.2 and wraps
    // to 1.8.
    time = length + std::fmod(time, length);
    return true;
}
} // namespace

AudioSource::AudioSource() = default;

// The mixer's list holds plain pointers, so the source must leave it before it is gone.
AudioSource::~AudioSource() { Deactivate(); }

void AudioSource::SetClip(AudioClipPtr clip)
{
    if (clip == _clip) return;
    _clip = std::move(clip);
    _mainPlaying = false;
    _delay = 0;
    _time = 0;
    // Remaining one-shots still need the mixer, so the source leaves the list only when nothing is
    // left to play.
    if (!HasWork()) Deactivate();
}

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float delaySeconds)
{
    if (!_clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source ('" + Name() + "')");
        return;
    }
    _mainPlaying = true;
    _paused = false;
    _delay = std::max(0.0f, delaySeconds);
    // Reverse play starts at the end of the clip and runs down to 0.
    _time = _pitch < 0 ? _clip->LengthPrecise() : 0.0;
    Activate();
    // Recorded at the call, even when a delay still has to pass.
    if (Engine::HasCurrent()) AudioSystem::Get().RecordStart(_clip, this);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale)
{
    if (!clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source ('" + Name() + "')");
        return;
    }
    // The direction is taken from the pitch at this moment. The scale has no upper limit; MixFrame
    // clamps the final sum.
    _oneShots.push_back({clip, _pitch < 0 ? clip->LengthPrecise() : 0.0, std::max(0.0f, volumeScale)});
    Activate();
    if (Engine::HasCurrent()) AudioSystem::Get().RecordStart(clip, this);
}

void AudioSource::Stop()
{
    _mainPlaying = false;
    _paused = false;
    _delay = 0;
    _time = 0;
    _oneShots.clear();
    Deactivate();
}

void AudioSource::Pause()
{
    // An idle source cannot be paused. A paused one still has work, so it keeps its place in the
    // mixer's list. PlayOneShot leaves the flag alone, so a shot added during a pause waits for
    // UnPause, whereas Play clears it.
    if (HasWork()) _paused = true;
}

void AudioSource::UnPause() { _paused = false; }

std::vector<AudioClipPtr> AudioSource::PlayingOneShots() const
{
    std::vector<AudioClipPtr> out;
    for (const auto& shot : _oneShots) out.push_back(shot.clip);
    return out;
}

bool AudioSource::IsPlaying() const { return !_paused && HasWork(); }

void AudioSource::SetTime(float seconds)
{
    double length = _clip ? _clip->LengthPrecise() : 0.0;
    // Without a clip the length is 0, so the time becomes 0.
    _time = std::clamp(double(seconds), 0.0, length);
}

int AudioSource::TimeSamples() const { return _clip ? int(_time * _clip->Frequency()) : 0; }

void AudioSource::SetTimeSamples(int samples)
{
    if (!_clip) return;
    SetTime(float(double(std::max(0, samples)) / _clip->Frequency()));
}

void AudioSource::SetVolume(float volume) { _volume = Maths::Clamp01(volume); }
void AudioSource::SetPitch(float pitch) { _pitch = Maths::Clamp(pitch, -3.0f, 3.0f); }
void AudioSource::SetPriority(int priority) { _priority = std::clamp(priority, 0, 256); }
void AudioSource::SetSpatialBlend(float blend) { _spatialBlend = Maths::Clamp01(blend); }
void AudioSource::SetPanStereo(float pan) { _panStereo = Maths::Clamp(pan, -1.0f, 1.0f); }
void AudioSource::SetMinDistance(float distance) { _minDistance = std::max(0.0f, distance); }
void AudioSource::SetMaxDistance(float distance) { _maxDistance = std::max(0.0f, distance); }
void AudioSource::SetDopplerLevel(float level) { _dopplerLevel = Maths::Clamp(level, 0.0f, 5.0f); }
void AudioSource::SetSpread(float degrees) { _spread = Maths::Clamp(degrees, 0.0f, 360.0f); }
void AudioSource::SetReverbZoneMix(float mix) { _reverbZoneMix = Maths::Clamp(mix, 0.0f, 1.1f); }

void AudioSource::OnEnable()
{
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Activate()
{
    // An index of 0 or more means already listed; a second entry would mix and advance the source
    // twice per frame.
    if (_activeIndex >= 0 || !Engine::HasCurrent()) return;
    AudioSystem::Get().Activate(this);
}

void AudioSource::Deactivate()
{
    if (_activeIndex < 0 || !Engine::HasCurrent()) return;
    if (auto* system = AudioSystem::Find()) system->Deactivate(this);
}

void AudioSource::Advance(double dt, bool listenerPaused)
{
    if (_paused || (listenerPaused && !_ignoreListenerPause)) return;
    if (_mainPlaying) {
        double d = dt;
        // The delay runs in real seconds, unaffected by pitch, and what is left of the frame goes
        // to the clip: with 0.05 s of delay and a 0.2 s frame, 0.15 s are played.
        if (_delay > 0) {
            double used = std::min(_delay, d);
            _delay -= used;
            d -= used;
        }
        if (d > 0) {
            if (!_clip || !AdvancePosition(_time, d * _pitch, _clip->LengthPrecise(), _loop)) {
                _mainPlaying = false;
                _time = 0;
            }
        }
    }
    // Erasing moves the next shot into place i, so i grows only when a shot stays. One-shots never
    // loop and do not wait for the main clip's delay.
    for (size_t i = 0; i < _oneShots.size();) {
        auto& shot = _oneShots[i];
        if (AdvancePosition(shot.time, dt * _pitch, shot.clip->LengthPrecise(), false)) {
            ++i;
        } else {
            _oneShots.erase(_oneShots.begin() + std::ptrdiff_t(i));
        }
    }
}

void AudioSource::Mix(float* out, int frames, int rate, int channels, float gainLeft, float gainRight) const
{
    auto mixOne = [&](const AudioClip& clip, double time, float gain, bool loop) {
        const int n = clip.Samples();
        if (gain <= 0 || n == 0) return;
        const int ch = clip.Channels();
        const float* data = clip.Data().data();
        // Clip frames per output frame, which both resamples and applies pitch: a 44100 Hz clip at
        // pitch 1 into 48000 Hz steps by 0.91875.
        const double step = double(clip.Frequency()) * _pitch / rate;
        const double end = double(n);
        const float gl = gainLeft * gain;
        const float gr = gainRight * gain;
        double pos = time * clip.Frequency();
        for (int f = 0; f < frames; ++f) {
            // Outside the clip a non-looping play adds nothing more to this buffer, while a
            // looping one wraps back into [0, end).
            if (pos >= end || pos < 0) {
                if (!loop) break;
                pos = std::fmod(pos, end);
                if (pos < 0) pos += end;
            }
            auto i = size_t(pos);
            float t = float(pos - double(i));
            // The last frame blends towards frame 0 when looping and towards itself otherwise, so
            // the read never passes the data. With 100 frames and position 99.5, a loop averages
            // frames 99 and 0.
            size_t j = i + 1 < size_t(n) ? i + 1 : (loop ? 0 : i);
            const float* a = data + i * size_t(ch);
            const float* b = data + j * size_t(ch);
            float l = a[0] + (b[0] - a[0]) * t;
            // A mono clip feeds both sides; channels past the second are ignored.
            float r = ch > 1 ? a[1] + (b[1] - a[1]) * t : l;
            if (channels == 1) {
                out[f] += 0.5f * (l + r) * std::max(gl, gr); // no panning in mono
            } else {
                // Added rather than assigned, because sources share the buffer. Output channels
                // past the second are left untouched.
                out[f * channels] += l * gl;
                out[f * channels + 1] += r * gr;
            }
            pos += step;
        }
    };
    if (_paused) return;
    if (_mainPlaying && _delay <= 0 && _clip) mixOne(*_clip, _time, 1.0f, _loop);
    for (const auto& shot : _oneShots) mixOne(*shot.clip, shot.time, shot.volumeScale, false);
}

} // namespace engine
