#pragma once
#include "app/cli/CommandLine.h"

#include <chrono>
#include <functional>

namespace engine {
class Engine;
}

namespace Velmora::Cli {

// The executable's frames. A paced run (a window, or no --frames) steps at the target frame
// rate. A --frames run steps as fast as it can, except that it keeps the frame rate while a web
// request is in flight, so an outside server's answer gets as much real time as in a paced run;
// and each of its frames ends once the work it handed off (the worker pool, the writer thread) is
// done, so a script's waits for a save or a decoded picture count the same frames on any machine.
// The frames a --frames bound counts are the app's own: those stepped while a request to this
// machine (a file, a loopback server) is in flight wait for its answer and are not counted, as a
// script's `until` does not count them; the request ends by its own time-out.
class FrameLoop {
public:
    FrameLoop(engine::Engine& engine, const CommandLine& options);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    bool Paced() const { return _paced; }
    // One frame, then, when paced (or a request is in flight), the wait until the next one's time.
    // True when the frame counts against the run's --frames.
    bool Step();
    // Steps frames until `over` holds (asked before each frame) or the run's --frames are counted.
    void Run(const std::function<bool()>& over);

    static constexpr float kFrameTime = 1.0f / 60.0f;
    // Frames stepped at most without counting while this machine answers, so a game that keeps
    // one request after another in flight still comes to its end (at the frame rate, half an hour).
    static constexpr int kMostUncounted = 100'000;

private:
    engine::Engine& _engine;
    bool _paced;
    int _frames;
    int _settle = 0;
    int _uncounted = 0;
    std::chrono::steady_clock::time_point _next;
};

} // namespace Velmora::Cli
