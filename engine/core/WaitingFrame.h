#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {

// A coroutine frame suspended on one wait, which only its waits hold (a task's: nothing owns
// it but the callback that would resume it). It goes on once: resumed when the wait ends, or
// destroyed when the wait ends during the engine's end (the scenes and services it would run
// into are going or gone) and when the wait is abandoned without an end (nothing could resume
// it any more). Destroying it ends its task canceled, and so what awaits that task goes the
// same way.
class WaitingFrame {
public:
    explicit WaitingFrame(std::coroutine_handle<> frame) : _frame(frame) {}
    WaitingFrame(const WaitingFrame&) = delete;
    WaitingFrame& operator=(const WaitingFrame&) = delete;
    ~WaitingFrame();

    // The wait ended.
    void Continue();
    // The callback is in the wait's hands: from now on, one dropped uncalled destroys the frame.
    // Until then a drop does nothing (a wait that refused it by throwing has the frame go on
    // with that exception).
    void Held();
    // Destroys every frame still suspended on a wait: at the engine's end nothing will go on
    // past its wait, and a frame whose wait only the frame itself holds (a completion source
    // its own routine keeps) would otherwise stay for the rest of the process.
    static void EndAll();

private:
    std::coroutine_handle<> _frame;
    bool _held = false;
};

} // namespace detail

// Suspends `frame` on a wait: `hook(resume)` hands the wait the callback it calls when it ends
// (at once when it already has). A task's frame is resumed by it on the frame thread, or
// destroyed instead at the engine's end and when the wait drops the callback uncalled; any
// other coroutine's frame (which its owner destroys) is just resumed.
template <class Promise, class Hook>
void SuspendOn(std::coroutine_handle<Promise> frame, Hook&& hook)
{
    if constexpr (requires { Promise::kFrameHeldByItsWaits; }) {
        auto waiting = std::make_shared<detail::WaitingFrame>(frame);
        std::forward<Hook>(hook)(std::function<void()>([waiting] { waiting->Continue(); }));
        waiting->Held();
    } else {
        std::forward<Hook>(hook)(std::function<void()>([frame] { frame.resume(); }));
    }
}

} // namespace engine
