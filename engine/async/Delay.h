#pragma once
#include "engine/async/Task.h"

#include <functional>

namespace engine {
enum class DelayType { DeltaTime, UnscaledDeltaTime };
}

namespace engine::Tasks {

// Each of these completes in the frame loop's Async step; a canceled token ends it at once
// as canceled. They need a running engine.

// Completes on the first frame whose (scaled or unscaled) time has passed `seconds`.
Task<> Delay(float seconds, DelayType type = DelayType::DeltaTime, CancellationToken token = {});
Task<> Delay(float seconds, CancellationToken token);
Task<> DelayFrame(int frames, CancellationToken token = {});
Task<> NextFrame(CancellationToken token = {});
Task<> Yield(CancellationToken token = {});
// Checked once per frame, first on the next frame.
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token = {});
// Ends as canceled when `token` is canceled first, else as `task` ends (which runs on).
Task<> AttachExternalCancellation(Task<> task, CancellationToken token);

} // namespace engine::Tasks
