#pragma once
#include <cstddef>

namespace engine {

// What a clip may be before anything of it is decoded: clips arrive in downloaded bundles.
struct VideoLimits {
    size_t maxBytes = size_t(64) << 20;
    int maxWidth = 1920;
    int maxHeight = 1080;
    double maxSeconds = 600;
    int maxAudioChannels = 8;
    int maxSampleRate = 192000;
};

} // namespace engine
