#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class AudioListener;
class AudioSource;
class Engine;
class Transform;

// The mixer: an engine service that advances every playing source once per frame, at the start
// of the frame (so a source started in frame N has advanced by N+1's time after frame N+1), with
// the unscaled frame time. When an output device is open, or a capture is running, it also mixes
// the frame's samples.
class AudioSystem {
public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The current engine's mixer (created on first use).
    static AudioSystem& Get();
    static AudioSystem* Find();

    // Advances every playing source by `dt` seconds (the frame hook calls it).
    void Step(float dt);
    int PlayingSourceCount() const { return int(_active.size()); }

    // Output to the sound device: tried once per process when a source first plays, unless
    // disallowed here or by the environment variable VELMORA_AUDIO=off. Without a device the
    // mixer stays silent and time-accurate.
    static void SetOutputAllowed(bool allowed);
    static bool OutputAllowed();
    bool HasOutput() const;

    // Mixes into memory instead of (or besides) the device: tests read what would be heard.
    void StartCapture(int sampleRate = 48000, int channels = 2);
    std::vector<float> TakeCapture();
    void StopCapture();
    bool Capturing() const { return _captureRate > 0; }

    AudioListener* Listener() const { return _listener; }

    // A record of every clip a source starts (Play, PlayDelayed, PlayOneShot) while recording
    // is on, in order: tests count what was played without hearing it.
    struct StartedClip {
        AudioClipPtr clip;
        Ref<AudioSource> source;
    };
    // Starts a new, empty record.
    void StartRecording();
    void StopRecording() { _recording = false; }
    const std::vector<StartedClip>& Started() const { return _started; }
    // How many starts of a clip named `clipName` the record holds; with `under`, only those on
    // sources at or below that transform.
    int StartedCount(std::string_view clipName, const Transform* under = nullptr) const;

private:
    friend class AudioSource;
    friend class AudioListener;
    void Activate(AudioSource* source);
    void RecordStart(const AudioClipPtr& clip, AudioSource* source);
    void Deactivate(AudioSource* source);
    void SetListener(AudioListener* listener, bool enabled);
    void MixFrame(float dt, int rate, int channels, double& carry, std::vector<float>& out);
    void EnsureOutput();

    Engine& _engine;
    int _hook = 0;
    std::vector<AudioSource*> _active;
    AudioListener* _listener = nullptr;
    bool _outputTried = false;

    int _captureRate = 0;
    int _captureChannels = 2;
    double _captureCarry = 0;
    std::vector<float> _capture;

    bool _recording = false;
    std::vector<StartedClip> _started;

    double _outputCarry = 0;
    std::vector<float> _scratch;
};

} // namespace engine
