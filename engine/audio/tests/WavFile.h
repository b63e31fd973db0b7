#pragma once
// Writes small sound files for the tests with libsndfile.
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace engine::test {

// A sine tone of `seconds` at `frequency` Hz; `format` is SF_FORMAT_WAV | SF_FORMAT_PCM_16 etc.
inline void WriteTone(const std::filesystem::path& path, double seconds, int frequency = 8000, int channels = 1,
                      int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16, double toneHz = 440, double amplitude = 0.5)
{
    std::filesystem::create_directories(path.parent_path());
    SF_INFO info{};
    info.samplerate = frequency;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) throw std::runtime_error(std::string("cannot write ") + path.string() + ": " + sf_strerror(nullptr));
    auto frames = sf_count_t(std::llround(seconds * frequency));
    std::vector<float> data(size_t(frames * channels));
    for (sf_count_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            data[size_t(i * channels + c)] = float(amplitude * std::sin(2 * M_PI * toneHz * double(i) / frequency));
    sf_writef_float(file, data.data(), frames);
    sf_close(file);
}

} // namespace engine::test
