#pragma once
#include <cstddef>
#include <string>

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

// What a clip that passed the check is.
struct VideoInfo {
    double length = 0; // seconds
    int width = 0;
    int height = 0;
    double frameRate = 0;
    long frameCount = 0;
    bool hasAudio = false;
    std::string container; // "mp4" or "matroska"
};

} // namespace engine
