#include "app/cli/FrameLoop.h"

#include "engine/async/HandedOffWork.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/net/RequestsInFlight.h"

#include <thread>

namespace Velmora::Cli {

FrameLoop::FrameLoop(engine::Engine& engine, const CommandLine& options)
    : _engine(engine), _paced(options.frames < 0 || options.window), _next(std::chrono::steady_clock::now())
{
    if (!_paced) _settle = engine::HandedOffWork::FinishEachFrame(_engine);
}

FrameLoop::~FrameLoop()
{
    if (_settle) _engine.RemovePhaseCallback(_settle);
}

void FrameLoop::Step()
{
    _engine.Step(kFrameTime);
    // A script's waits count frames while a server answers in real time: an unpaced run keeps
    // the frame rate while a request is in flight, so it waits as long as a paced one.
    if (!_paced && engine::RequestsInFlight() == 0) return;
    const int fps = engine::Application::TargetFrameRate() > 0 ? engine::Application::TargetFrameRate() : 60;
    const auto period = std::chrono::microseconds(1000000 / fps);
    _next += period;
    // A frame that ran long (a scene load) does not make the next ones race to catch up.
    const auto now = std::chrono::steady_clock::now();
    if (_next < now - period) _next = now;
    std::this_thread::sleep_until(_next);
}

} // namespace Velmora::Cli
