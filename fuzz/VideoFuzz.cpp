// Video clips from outside (downloaded bundles) through the check that makes a clip and the
// decoder that plays it: a few pictures and the sound are decoded and converted.
#include "fuzz/FuzzSupport.h"

#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoWriter.h"

#include <cmath>

namespace {

// Encodes a small clip in memory: 20 pictures at 10 per second, so two seconds of 32 by 16 video.
std::string Clip(const std::string& container)
{
    engine::VideoWriter::Settings settings;
    settings.container = container;
    settings.width = 32;
    settings.height = 16;
    settings.framesPerSecond = 10;
    settings.keyFrameInterval = 5;
    std::vector<float> tone(8820);
    // Taking i / 44100 as seconds, the 8820 values span 0.2 s, which is 88 cycles of 440 Hz.
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = float(0.3 * std::sin(2 * M_PI * 440 * double(i) / 44100));
    std::vector<uint8_t> bytes;
    std::string error;
    engine::VideoWriter::Write(
        settings, 20,
        [](int index, std::vector<uint8_t>& rgba) {
            for (size_t p = 0; p < rgba.size(); p += 4) {
                // Red rises by 12 per picture, reaching 228 at index 19, so successive pictures
                // differ. Green is the pixel's index and wraps at 256, halfway through the 512
                // pixels.
                rgba[p] = uint8_t(index * 12);
                rgba[p + 1] = uint8_t(p / 4);
                rgba[p + 3] = 255;
            }
        },
        tone, bytes, error);
    return std::string(bytes.begin(), bytes.end());
}

velmora_fuzz::Seeds VideoSeeds() { return {{"clip.mp4", Clip("mp4")}, {"clip.mkv", Clip("matroska")}}; }

} // namespace

VELMORA_FUZZ_SEEDS(VideoSeeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Smaller caps than the app's keep each run quick; the checks are the same.
    engine::VideoLimits limits;
    limits.maxBytes = 1 << 20;
    limits.maxWidth = 256;
    limits.maxHeight = 256;
    limits.maxSeconds = 30;
    auto bytes = std::make_shared<const std::vector<uint8_t>>(data, data + size);
    std::string error;
    auto decoder = engine::VideoDecoder::Open(bytes, limits, error);
    // A refused clip is a normal outcome; only an opened one has promises to check.
    if (!decoder) return 0;
    const auto& info = decoder->GetInfo();
    // An opened clip must lie within the limits. The length test is negated because a NaN fails
    // every comparison, so it traps too.
    if (info.width <= 0 || info.height <= 0 || info.width > limits.maxWidth || info.height > limits.maxHeight ||
        !(info.length > 0 && info.length <= limits.maxSeconds))
        __builtin_trap();
    std::vector<engine::Color32> texels(size_t(info.width) * size_t(info.height));
    // Quarter-second steps over at most the first two seconds, so nine steps at most; a one-second
    // clip gets five.
    for (double t = 0; t <= std::min(info.length, 2.0); t += 0.25) {
        decoder->DecodeTo(t, 0.3);
        if (decoder->HasFrame()) decoder->CopyFrame(texels.data());
        decoder->DropAudioBefore(int64_t(t * engine::VideoDecoder::kAudioRate));
    }
    // Jumps to the middle after playing in order: back to 1 s in a two-second clip, forward to 15
    // s in a thirty-second one.
    decoder->Seek(info.length / 2);
    decoder->DecodeTo(info.length / 2, 0.3);
    if (decoder->HasFrame()) decoder->CopyFrame(texels.data());
    return 0;
}
