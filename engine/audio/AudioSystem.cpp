/*
 * Steps the active sources once per frame from the engine's Input phase. Each step first mixes
 * them into the capture buffer and the sound device, where those are in use, and then advances
 * their positions, so the mixed samples start where the previous step ended. Sources enter and
 * leave the active list through Activate and Deactivate, which keep each source's _activeIndex
 * equal to its place in that list. Volume and pause come from AudioListener's globals, and
 * position from the current listener.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {

namespace detail {
void ResetAudioListenerGlobals();
}

namespace {
std::atomic<bool> g_outputAllowed{true};

bool EnvironmentAllowsOutput()
{
    const char* v = std::getenv("VELMORA_AUDIO");
    // Output is allowed unless the variable holds one of these exact lower-case words.
    if (!v) return true;
    std::string s(v);
    return !(s == "off" || s == "0" || s == "none" || s == "false");
}

// Output more than this far ahead of the device is dropped (frames stepped faster than real time).
constexpr double kMaxQueuedSeconds = 0.25;
} // namespace

AudioSystem::AudioSystem(Engine& engine) : _engine(engine)
{
    // The callback captures this, so the destructor must remove it.
    _hook = _engine.AddPhaseCallback(FramePhase::Input, [this] { Step(Time::UnscaledDeltaTime()); });
}

AudioSystem::~AudioSystem()
{
    _engine.RemovePhaseCallback(_hook);
    // Sources may outlive the system; with index -1 their later Deactivate returns at once.
    for (auto* source : _active) source->_activeIndex = -1;
    _active.clear();
    detail::ResetAudioListenerGlobals();
}

AudioSystem& AudioSystem::Get() { return Engine::Current().Service<AudioSystem>(); }

AudioSystem* AudioSystem::Find()
{
    if (!Engine::HasCurrent()) return nullptr;
    return Engine::Current().FindService<AudioSystem>();
}

void AudioSystem::SetOutputAllowed(bool allowed) { g_outputAllowed = allowed; }

void AudioSystem::StartRecording()
{
    _started.clear();
    _recording = true;
}

void AudioSystem::RecordStart(const AudioClipPtr& clip, AudioSource* source)
{
    if (_recording) _started.push_back({clip, source});
}

int AudioSystem::StartedCount(std::string_view clipName, const Transform* under) const
{
    int count = 0;
    for (const auto& entry : _started) {
        if (!entry.clip || entry.clip->Name() != clipName) continue;
        if (under) {
            // Walks up from the source's own transform, so a source directly on `under` counts
            // too. An entry without a source is not counted when `under` is given.
            const Transform* at = entry.source ? entry.source->GetTransform() : nullptr;
            while (at && at != under) at = at->Parent();
            if (!at) continue;
        }
        ++count;
    }
    return count;
}
bool AudioSystem::OutputAllowed() { return g_outputAllowed && EnvironmentAllowsOutput(); }

// Checking _outputTried first keeps this query from opening the device itself.
bool AudioSystem::HasOutput() const { return _outputTried && OutputAllowed() && detail::AudioOutput::Open(); }

void AudioSystem::EnsureOutput()
{
    // While output is disallowed the attempt is not marked as made, so a later activation can
    // still open the device.
    if (_outputTried || !OutputAllowed()) return;
    _outputTried = true;
    detail::AudioOutput::Open();
}

void AudioSystem::Activate(AudioSource* source)
{
    source->_activeIndex = int(_active.size());
    _active.push_back(source);
    EnsureOutput();
}

void AudioSystem::Deactivate(AudioSource* source)
{
    int i = source->_activeIndex;
    if (i < 0 || i >= int(_active.size()) || _active[size_t(i)] != source) return;
    AudioSource* last = _active.back();
    // Removes in constant time by moving the last source into the gap: taking A from [A, B, C]
    // leaves [C, B] with C at index 0. The list order therefore changes.
    _active[size_t(i)] = last;
    last->_activeIndex = i;
    _active.pop_back();
    // Must come last: when the source is itself the last entry, the lines above have just written
    // i back into its index.
    source->_activeIndex = -1;
}

void AudioSystem::SetListener(AudioListener* listener, bool enabled)
{
    // The latest enabled listener wins. Disabling another one changes nothing, and disabling the
    // current one leaves none until a listener is enabled again.
    if (enabled) _listener = listener;
    else if (_listener == listener) _listener = nullptr;
}

void AudioSystem::StartCapture(int sampleRate, int channels)
{
    _captureRate = std::max(1, sampleRate);
    _captureChannels = std::clamp(channels, 1, 2);
    _captureCarry = 0;
    _capture.clear();
}

std::vector<float> AudioSystem::TakeCapture()
{
    std::vector<float> out;
    out.swap(_capture);
    return out;
}

void AudioSystem::StopCapture()
{
    _captureRate = 0;
    _capture.clear();
}

void AudioSystem::MixFrame(float dt, int rate, int channels, double& carry, std::vector<float>& out)
{
    // The fraction of a frame is carried over so that rounding does not add up to drift. At 44100
    // Hz a step of 0.015625 s is 689.0625 frames: 689 are mixed, 0.0625 is kept, and the sixteenth
    // such step yields 690.
    double exact = carry + double(dt) * rate;
    int frames = int(exact);
    carry = exact - frames;
    if (frames <= 0) return;
    size_t start = out.size();
    // New samples start at zero because Mix adds to them; what the buffer already held stays.
    out.resize(start + size_t(frames) * size_t(channels), 0.0f);
    float* dst = out.data() + start;

    const float listenerVolume = AudioListener::Volume();
    const bool listenerPaused = AudioListener::Pause();
    Vector3 listenerPos;
    Vector3 listenerRight = Vector3::Right();
    if (_listener && _listener->GetTransform()) {
        listenerPos = _listener->GetTransform()->Position();
        listenerRight = _listener->GetTransform()->Right();
    }
    for (AudioSource* s : _active) {
        // Skipped only in the mix: Step still advances a muted source, so unmuting picks it up at
        // its current position.
        if (s->_mute || (listenerPaused && !s->_ignoreListenerPause)) continue;
        float gain = s->_volume * (s->_ignoreListenerVolume ? 1.0f : listenerVolume);
        float pan = s->_panStereo;
        if (s->_spatialBlend > 0 && _listener && s->GetTransform()) {
            Vector3 offset = s->GetTransform()->Position() - listenerPos;
            float distance = offset.Magnitude();
            float minD = std::max(1e-4f, s->_minDistance);
            // Full gain inside the minimum distance and no further fall past the maximum. With a
            // minimum of 1 and a distance of 4, the logarithmic mode gives 1/4; the linear mode
            // with a maximum of 5 gives 1 - 3/4, also 0.25.
            float d = std::clamp(distance, minD, std::max(minD, s->_maxDistance));
            float attenuation = s->_rolloffMode == AudioRolloffMode::Linear
                                    ? 1.0f - (d - minD) / std::max(1e-4f, s->_maxDistance - minD)
                                    : minD / d;
            attenuation = std::clamp(attenuation, 0.0f, 1.0f);
            // The share of the direction that points to the listener's right: positive to the
            // right, near 0 straight ahead or behind. A source at the listener's own place has no
            // direction and gets 0.
            float spatialPan = distance > 1e-4f ? Vector3::Dot(offset / distance, listenerRight) : 0.0f;
            // Blends between flat and positioned: attenuation 0.25 at blend 0.5 scales the gain by
            // 0.625.
            gain *= 1.0f + (attenuation - 1.0f) * s->_spatialBlend;
            pan += (spatialPan - pan) * s->_spatialBlend;
        }
        // Panning lowers the far side and leaves the near one full: pan 0.5 gives left 0.5 and
        // right 1.
        float left = std::min(1.0f, 1.0f - pan);
        float right = std::min(1.0f, 1.0f + pan);
        s->Mix(dst, frames, rate, channels, left * gain, right * gain);
    }
    // Overlapping sources can sum past full scale, so the total is clamped once all are in.
    for (size_t i = start; i < out.size(); ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioSystem::Step(float dt)
{
    // Capture and device each get their own mix and carry, since their rates and channel counts
    // can differ.
    if (_captureRate > 0) MixFrame(dt, _captureRate, _captureChannels, _captureCarry, _capture);
    if (_outputTried && OutputAllowed()) {
        if (auto* output = detail::AudioOutput::Open()) {
            _scratch.clear();
            MixFrame(dt, output->Rate(), output->Channels(), _outputCarry, _scratch);
            // With 0.25 s or more already queued, this frame's sound is dropped, so the delay
            // stays bounded.
            if (!_scratch.empty() && output->QueuedSeconds() < kMaxQueuedSeconds)
                output->Queue(_scratch.data(), int(_scratch.size() / size_t(output->Channels())));
        }
    }
    const bool listenerPaused = AudioListener::Pause();
    // Runs with or without any output. A paused source does not move but still has work, so it
    // stays listed.
    for (size_t i = 0; i < _active.size();) {
        AudioSource* s = _active[i];
        s->Advance(dt, listenerPaused);
        if (s->HasWork()) {
            ++i;
        } else {
            Deactivate(s); // the last source moves into place i and is stepped next
        }
    }
}

} // namespace engine
