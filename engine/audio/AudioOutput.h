#pragma once

namespace engine::detail {

// The sound device, opened at most once per process and kept until exit. Samples are pushed
// from the frame thread; the device plays what was queued.
class AudioOutput {
public:
    // The open device, or null when there is none (or output was never built in).
    static AudioOutput* Open();
    virtual ~AudioOutput() = default;
    virtual int Rate() const = 0;
    virtual int Channels() const = 0;
    virtual double QueuedSeconds() const = 0;
    virtual void Queue(const float* samples, int frames) = 0;
};

} // namespace engine::detail
