#include "app/cli/FrameLoop.h"

#include "engine/async/HandedOffWork.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/net/RequestsInFlight.h"

#include <thread>

namespace Velmora::Cli {

FrameLoop::FrameLoop(engine::Engine& engine, const CommandLine& options)
    : _engine(engine), _paced(options.frames < 0 || options.window), _frames(options.frames),
      _next(std::chrono::steady_clock::now())
{
    if (!_paced) _settle = engine::HandedOffWork::FinishEachFrame(_engine);
}

FrameLoop::~FrameLoop()
{
    if (_settle) _engine.RemovePhaseCallback(_settle);
}

bool FrameLoop::Step()
{
    _engine.Step(kFrameTime);
    // A frame that ends with this machine still answering waits for that answer: how many frames
    // it takes depends on the machine's load, not on the app.
    const bool counts = engine::LocalRequestsInFlight() == 0 || ++_uncounted > kMostUncounted;
    // An unpaced run keeps the frame rate while any request is in flight, so the frames it spends
    // waiting for an answer are the real time that answer took, not a spin of the processor.
    if (!_paced && engine::RequestsInFlight() == 0) return counts;
    const int fps = engine::Application::TargetFrameRate() > 0 ? engine::Application::TargetFrameRate() : 60;
    const auto period = std::chrono::microseconds(1000000 / fps);
    _next += period;
    // A frame that ran long (a scene load) does not make the next ones race to catch up.
    const auto now = std::chrono::steady_clock::now();
    if (_next < now - period) _next = now;
    std::this_thread::sleep_until(_next);
    return counts;
}

void FrameLoop::Run(const std::function<bool()>& over)
{
    for (int counted = 0; !over() && (_frames < 0 || counted < _frames);)
        if (Step()) ++counted;
}

} // namespace Velmora::Cli
