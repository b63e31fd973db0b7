#pragma once
#include "engine/video/VideoLimits.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// An encoded video held in memory (MP4/QuickTime or Matroska), checked when it is made: the
// container, the codecs, the picture size and the length are known and within the limits, so
// a player only ever opens clips that passed. Shared asset; a missing clip is a null pointer.
class VideoClip {
public:
    // Null (with the reason in `error`, also written to the log) for bytes that are no clip this
    // player takes.
    static std::shared_ptr<VideoClip> FromMemory(std::string name, std::vector<uint8_t> bytes, std::string& error);
    static std::shared_ptr<VideoClip> FromMemory(std::string name, std::span<const uint8_t> bytes, std::string& error)
    {
        return FromMemory(std::move(name), std::vector<uint8_t>(bytes.begin(), bytes.end()), error);
    }

    // The caps every clip is checked against (defaults in VideoLimits).
    static VideoLimits Limits();
    static void SetLimits(const VideoLimits& limits);

    const std::string& Name() const { return _name; }
    // Seconds.
    double Length() const { return _info.length; }
    int Width() const { return _info.width; }
    int Height() const { return _info.height; }
    double FrameRate() const { return _info.frameRate; }
    // Whole frames in the clip.
    long FrameCount() const { return _info.frameCount; }
    bool HasAudio() const { return _info.hasAudio; }
    // "mp4" or "matroska".
    const std::string& Container() const { return _info.container; }
    const std::vector<uint8_t>& Bytes() const { return *_bytes; }
    const std::shared_ptr<const std::vector<uint8_t>>& SharedBytes() const { return _bytes; }

private:
    VideoClip() = default;
    std::string _name;
    std::shared_ptr<const std::vector<uint8_t>> _bytes;
    VideoInfo _info;
};

using VideoClipPtr = std::shared_ptr<VideoClip>;

} // namespace engine
