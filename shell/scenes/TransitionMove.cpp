/*
 * Lets one fade run at a time per flag, where the flag belongs to the caller and is held by
 * reference across the fade. That is why the write after the await goes through the `alive` check
 * first.
 */
#include "shell/scenes/TransitionMove.h"

#include "engine/async/Delay.h"

#include <exception>

namespace Velmora::Scenes {

engine::Task<bool> RunTransitionMove(std::shared_ptr<engine::detail::Anchor> alive, bool& moveInProgress,
                                     std::function<bool()> isInProgress, engine::CancellationToken token,
                                     std::function<engine::Task<>()> fade)
{
    auto isAlive = [alive] { return !alive || alive->alive; };
    if (moveInProgress) {
        // Named first: GCC 12 destroys closure temporaries of a co_await expression twice.
        std::function<bool()> ended = [isAlive, isInProgress] { return !isAlive() || !isInProgress(); };
        co_await engine::Tasks::WaitUntil(ended, token);
        co_return false;
    }
    moveInProgress = true;
    // Kept and rethrown after the handler, so success and failure share one place that clears the
    // mark.
    std::exception_ptr failure;
    try {
        co_await fade();
    } catch (...) {
        failure = std::current_exception();
    }
    if (isAlive()) moveInProgress = false;
    if (failure) std::rethrow_exception(failure);
    // False here means the owner died during the fade, so the caller raises no finished event.
    co_return isAlive();
}

} // namespace Velmora::Scenes
