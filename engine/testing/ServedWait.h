#pragma once
// A wait for what a server or the disk gives, bounded by game time only: before each frame the
// file work under way is finished, and frames stepped while a request to the test's own servers
// (this machine) is in flight are not counted against the bound, so slow answers on a loaded
// machine never run it out. (Requests end by their own time-outs.) A request to an outside host
// (the maker's statistics, unreachable in a test) does not hold the count: a lookup of its name
// can take seconds each, and a game sends them one after another, so a wait for what never
// comes would otherwise last as long as the game keeps sending. Header-only: for tests that link
// engine_net and engine_async.
#include "engine/async/HandedOffWork.h"
#include "engine/core/Engine.h"
#include "engine/net/RequestsInFlight.h"

#include <functional>

namespace engine::test {

// Whether the frame just stepped counts against a bound in frames: not while a request to this
// machine is in flight.
inline bool FrameCounts() { return LocalRequestsInFlight() == 0; }

inline bool StepUntilServed(Engine& engine, const std::function<bool()>& done, int maxFrames, float dt = 1.0f / 60.0f)
{
    // The worker pool's jobs and the writer thread's files: a routine that goes on once its file
    // is on the disk must not see the bound run out while a busy disk forces it there.
    auto settle = [&] { HandedOffWork::Finish(engine); };
    settle();
    for (int counted = 0; !done();) {
        if (counted >= maxFrames) return false;
        engine.Step(dt);
        settle();
        if (FrameCounts()) ++counted;
    }
    return true;
}

} // namespace engine::test
