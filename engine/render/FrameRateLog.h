#pragma once
#include <chrono>
#include <string>

namespace engine {

// Counts the frames a window shows and what each took from its start to its end (the scene
// loads and destruction after it is drawn delay the next one as much as its drawing), and once
// a second writes a line such as "Frame rate: 60.0 fps, frame time 3.2 ms (longest 4.1 ms)".
// The window keeps one when VELMORA_FPS=1.
class FrameRateLog {
public:
    using Clock = std::chrono::steady_clock;

    static bool Wanted();

    void FrameStarted(Clock::time_point at)
    {
        _started = at;
        _inFrame = true;
    }
    // Returns the line when a second has passed since the last one, else an empty string. An end
    // with no frame started since the last one (or before its start) is not a frame.
    std::string FrameEnded(Clock::time_point at);

private:
    Clock::time_point _started{};
    bool _inFrame = false;
    Clock::time_point _since{};
    bool _counting = false;
    int _frames = 0;
    double _work = 0, _longest = 0; // seconds
};

} // namespace engine
