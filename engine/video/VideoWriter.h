#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Encodes pictures and a mono sound into a clip in memory with FFmpeg's own encoders (MPEG-4
// part 2 pictures, AAC sound): the packer makes sample clips with it and tests make the clips
// they play. The output is the same bytes for the same input.
class VideoWriter {
public:
    struct Settings {
        // A muxer name: "mp4", "matroska" (or another, such as "avi", for clips a player refuses).
        std::string container = "mp4";
        int width = 320;
        int height = 180;
        int framesPerSecond = 25;
        int keyFrameInterval = 25;
        int bitRate = 800000;
        int sampleRate = 44100;
    };
    // Fills `rgba` (width x height x 4 bytes, top row first) with picture `index`.
    using FrameSource = std::function<void(int index, std::vector<uint8_t>& rgba)>;

    // False with the reason in `error`. `sound` may be empty (a clip without sound).
    static bool Write(const Settings& settings, int frameCount, const FrameSource& frame, std::span<const float> sound,
                      std::vector<uint8_t>& out, std::string& error);
};

} // namespace engine
