#pragma once
#include "app/cli/CommandLine.h"

#include <chrono>

namespace engine {
class Engine;
}

namespace Velmora::Cli {

// The executable's frames. A paced run (a window, or no --frames) steps at the target frame
// rate. A --frames run steps as fast as it can, except that it keeps the frame rate while a web
// request is in flight, so a script's waits for a server last as long as in a paced run; and
// each of its frames ends once the work it handed off (the worker pool, the writer thread) is
// done, so a script's waits for a save or a decoded picture count the same frames on any machine.
class FrameLoop {
public:
    FrameLoop(engine::Engine& engine, const CommandLine& options);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    bool Paced() const { return _paced; }
    // One frame, then, when paced (or a request is in flight), the wait until the next one's time.
    void Step();

    static constexpr float kFrameTime = 1.0f / 60.0f;

private:
    engine::Engine& _engine;
    bool _paced;
    int _settle = 0;
    std::chrono::steady_clock::time_point _next;
};

} // namespace Velmora::Cli
