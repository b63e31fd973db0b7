#pragma once
#include <chrono>

namespace engine {

// When the engine's last frame ended: after its destruction and scene loads, which come after
// the frame is drawn. Kept only once asked for (Engine::Service<FrameEnds>()), by what measures
// the frames' whole work.
struct FrameEnds {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last{};
};

} // namespace engine
