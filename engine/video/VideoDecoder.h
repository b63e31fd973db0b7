#pragma once
#include "engine/core/Color.h"
#include "engine/video/VideoLimits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One open clip on FFmpeg, stepped from the frame thread: libavformat demuxes from memory,
// libavcodec decodes, libswscale makes RGBA, libswresample makes the mixer's stereo floats.
// Only MP4/QuickTime and Matroska are taken, nothing is ever opened beside the bytes (no
// protocols, no external references), and the size, the picture and the length are checked
// against the limits before the first packet is decoded.
class VideoDecoder {
public:
    static constexpr int kAudioRate = 44100;
    static constexpr int kAudioChannels = 2;

    using Info = VideoInfo;

    // Null with the reason in `error` when the bytes are refused or cannot be opened.
    static std::unique_ptr<VideoDecoder> Open(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                              const VideoLimits& limits, std::string& error);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    const Info& GetInfo() const { return _info; }

    // Decodes on until the last picture at or before `seconds` is the current one and sound is
    // decoded `audioLead` seconds past it (or the clip has run out). True when the current
    // picture changed.
    bool DecodeTo(double seconds, double audioLead);
    // Goes back or forward; the next DecodeTo presents the picture at or before `seconds`.
    bool Seek(double seconds);

    bool HasFrame() const { return _hasFrame; }
    // Seconds and index of the current picture.
    double FrameTime() const { return _frameTime; }
    long FrameIndex() const;
    // Writes the current picture as `width` x `height` texels, row 0 at the bottom.
    bool CopyFrame(Color32* texels) const;

    // Decoded sound not yet taken: interleaved stereo at kAudioRate, its first frame at the
    // clip's sample `AudioStart()`.
    const std::vector<float>& Audio() const { return _audio; }
    int64_t AudioStart() const { return _audioStart; }
    // Forgets the sound before the clip's sample `sample`.
    void DropAudioBefore(int64_t sample);

    // Every packet was read and every decoder drained.
    bool Finished() const { return _finished; }
    // A decoding error made the clip stop here (logged once).
    bool Failed() const { return _failed; }

    struct State;

private:
    VideoDecoder();
    bool ReadOne();
    void ReceiveVideo();
    void ReceiveAudio();
    void Fail(const std::string& what, int code);

    std::unique_ptr<State> _s;
    Info _info;
    bool _hasFrame = false;
    double _frameTime = 0;
    double _target = 0;
    bool _finished = false;
    bool _failed = false;
    std::vector<float> _audio;
    int64_t _audioStart = 0;
    int64_t _audioNext = -1;
    int64_t _audioFrom = 0; // sound before this sample (a seek's target) is dropped
};

} // namespace engine
