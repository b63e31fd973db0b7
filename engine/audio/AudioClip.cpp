/*
 * Decodes sound files with libsndfile into interleaved float samples held in memory, and reads,
 * writes and interpolates them. Both loaders open a handle, from a path or through callbacks over
 * a byte span, and pass it to Decode, which checks the stream and builds the clip; the loader
 * closes the handle afterwards. A length in samples counts frames, so offsets are multiplied by
 * the channel count to index the data.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {

namespace {

// Larger files are refused: ten minutes of 48 kHz stereo.
constexpr sf_count_t kMaxSamples = sf_count_t(10) * 60 * 48000 * 2;

struct MemoryFile {
    std::span<const unsigned char> bytes;
    sf_count_t position = 0;
};

sf_count_t MemLength(void* user) { return sf_count_t(static_cast<MemoryFile*>(user)->bytes.size()); }
sf_count_t MemSeek(sf_count_t offset, int whence, void* user)
{
    auto* f = static_cast<MemoryFile*>(user);
    sf_count_t size = sf_count_t(f->bytes.size());
    // An origin other than the current position or the end counts from the start. The clamp below
    // keeps position between 0 and size, so MemRead's count of bytes left is never negative.
    sf_count_t base = whence == SEEK_CUR ? f->position : (whence == SEEK_END ? size : 0);
    f->position = std::clamp<sf_count_t>(base + offset, 0, size);
    return f->position;
}
sf_count_t MemRead(void* ptr, sf_count_t count, void* user)
{
    auto* f = static_cast<MemoryFile*>(user);
    sf_count_t left = sf_count_t(f->bytes.size()) - f->position;
    sf_count_t n = std::clamp<sf_count_t>(count, 0, left);
    if (n > 0) std::memcpy(ptr, f->bytes.data() + f->position, size_t(n));
    f->position += n;
    return n;
}
// Fills the write slot of SF_VIRTUAL_IO; the file is opened for reading only.
sf_count_t MemWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t MemTell(void* user) { return static_cast<MemoryFile*>(user)->position; }

std::shared_ptr<AudioClip> Decode(SNDFILE* file, const SF_INFO& info, std::string name, const std::string& what)
{
    if (info.channels <= 0 || info.samplerate <= 0 || info.frames < 0) {
        Log::Error("AudioClip: '" + what + "' has no usable audio stream");
        return nullptr;
    }
    if (info.frames * info.channels > kMaxSamples) {
        Log::Error("AudioClip: '" + what + "' is too long to load");
        return nullptr;
    }
    std::vector<float> data(size_t(info.frames * info.channels));
    // sf_readf_float counts in frames, not floats: 100 stereo frames fill 200 floats.
    sf_count_t read = data.empty() ? 0 : sf_readf_float(file, data.data(), info.frames);
    if (read < 0) read = 0;
    if (read < info.frames) {
        // A truncated file keeps what could be decoded.
        Log::Warning("AudioClip: '" + what + "' is truncated; " + std::to_string(read) + " of " +
                     std::to_string(info.frames) + " frames decoded");
        data.resize(size_t(read * info.channels));
    }
    // A float file can hold NaN or infinity, which would spread through SampleAt's arithmetic.
    for (float& s : data)
        if (!std::isfinite(s)) s = 0;
    return std::make_shared<AudioClip>(std::move(name), int(read), info.channels, info.samplerate, std::move(data));
}

} // namespace

AudioClip::AudioClip(std::string name, int samples, int channels, int frequency, std::vector<float> data)
    : _name(std::move(name)), _samples(std::max(0, samples)), _channels(std::max(1, channels)),
      _frequency(std::max(1, frequency)), _data(std::move(data))
{
    // Pads with silence or cuts, so that _data holds exactly samples times channels floats;
    // GetData, SetData and SampleAt rely on that when they index. Create passes an empty vector
    // and so gets a silent clip.
    _data.resize(size_t(_samples) * size_t(_channels), 0.0f);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency)
{
    if (lengthSamples < 0 || channels <= 0 || frequency <= 0 ||
        sf_count_t(lengthSamples) * channels > kMaxSamples) {
        Log::Error("AudioClip.Create: invalid length, channels or frequency for '" + name + "'");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), lengthSamples, channels, frequency, std::vector<float>{});
}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::filesystem::path& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        Log::Error("AudioClip: cannot decode '" + path.string() + "': " + sf_strerror(nullptr));
        return nullptr;
    }
    auto clip = Decode(file, info, path.stem().string(), path.string());
    sf_close(file);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadFromMemory(std::string name, std::span<const unsigned char> bytes)
{
    // libsndfile keeps the pointer to mem and calls back through it, so mem and bytes must live
    // until sf_close; the clip holds its own decoded samples.
    MemoryFile mem{bytes, 0};
    SF_VIRTUAL_IO io{MemLength, MemSeek, MemRead, MemWrite, MemTell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &mem);
    if (!file) {
        Log::Error("AudioClip: cannot decode '" + name + "': " + sf_strerror(nullptr));
        return nullptr;
    }
    auto clip = Decode(file, info, name, name);
    sf_close(file);
    return clip;
}

bool AudioClip::GetData(std::span<float> data, int offsetSamples) const
{
    // An offset equal to the length passes and copies nothing.
    if (offsetSamples < 0 || offsetSamples > _samples) return false;
    size_t start = size_t(offsetSamples) * size_t(_channels);
    // With 10 stereo frames and offset 8, start is 16 and at most 4 floats are copied; the rest of
    // a longer span stays as it was.
    size_t n = std::min(data.size(), _data.size() - start);
    std::copy_n(_data.begin() + std::ptrdiff_t(start), n, data.begin());
    return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples)
{
    if (offsetSamples < 0 || offsetSamples > _samples) return false;
    size_t start = size_t(offsetSamples) * size_t(_channels);
    size_t n = std::min(data.size(), _data.size() - start);
    std::copy_n(data.begin(), n, _data.begin() + std::ptrdiff_t(start));
    return true;
}

float AudioClip::SampleAt(double frame, int channel) const
{
    if (frame < 0 || _samples == 0) return 0;
    auto i = size_t(frame);
    if (i >= size_t(_samples)) return 0;
    channel = std::clamp(channel, 0, _channels - 1);
    float a = _data[i * size_t(_channels) + size_t(channel)];
    // After the last frame the blend runs toward silence. Between values 0.4 and 0.8 at frame
    // 2.25, t is 0.25 and the result 0.5.
    float b = i + 1 < size_t(_samples) ? _data[(i + 1) * size_t(_channels) + size_t(channel)] : 0.0f;
    float t = float(frame - double(i));
    return a + (b - a) * t;
}

} // namespace engine
