#pragma once
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Decoded sound: interleaved float samples in [-1, 1]. Clips are shared assets; a missing clip
// is a null pointer.
class AudioClip {
public:
    // A silent clip of `lengthSamples` frames (one sample per channel each).
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
    // Decodes a WAV or OGG file; null (with a log line) when it is missing or cannot be decoded.
    // The clip is named after the file without its extension.
    static std::shared_ptr<AudioClip> LoadFromFile(const std::filesystem::path& path);
    // Decodes a WAV or OGG file held in memory.
    static std::shared_ptr<AudioClip> LoadFromMemory(std::string name, std::span<const unsigned char> bytes);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Seconds.
    float Length() const { return _frequency > 0 ? float(double(_samples) / _frequency) : 0.0f; }
    double LengthPrecise() const { return _frequency > 0 ? double(_samples) / _frequency : 0.0; }
    // Frames per channel.
    int Samples() const { return _samples; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }

    // Copies interleaved samples from frame `offsetSamples` on; false when out of range.
    bool GetData(std::span<float> data, int offsetSamples) const;
    bool SetData(std::span<const float> data, int offsetSamples);
    const std::vector<float>& Data() const { return _data; }

    // The sample of `channel` at a fractional frame position, linearly interpolated (0 outside).
    float SampleAt(double frame, int channel) const;

    AudioClip(std::string name, int samples, int channels, int frequency, std::vector<float> data);

private:
    std::string _name;
    int _samples = 0;
    int _channels = 1;
    int _frequency = 44100;
    std::vector<float> _data;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// Seconds of `clip`; a missing clip lasts none, so a wait on it passes at once.
inline float ClipSeconds(const AudioClip* clip) { return clip ? clip->Length() : 0.0f; }
inline float ClipSeconds(const AudioClipPtr& clip) { return ClipSeconds(clip.get()); }

} // namespace engine
