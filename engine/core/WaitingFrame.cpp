#include "engine/core/WaitingFrame.h"

#include "engine/core/Engine.h"

#include <mutex>
#include <unordered_set>

namespace engine::detail {

namespace {
// The frames suspended on a wait that holds them (Held, and neither continued nor destroyed).
std::mutex g_mutex;
std::unordered_set<WaitingFrame*> g_suspended;

void Forget(WaitingFrame* waiting)
{
    std::lock_guard lock(g_mutex);
    g_suspended.erase(waiting);
}
} // namespace

WaitingFrame::~WaitingFrame()
{
    Forget(this);
    if (_held && _frame) std::exchange(_frame, {}).destroy();
}

void WaitingFrame::Held()
{
    _held = true;
    if (!_frame) return; // it went on at once
    std::lock_guard lock(g_mutex);
    g_suspended.insert(this);
}

void WaitingFrame::Continue()
{
    auto frame = std::exchange(_frame, {});
    if (!frame) return;
    // Off the list first: what the frame does next may end this very wait.
    Forget(this);
    if (Engine::Ending()) frame.destroy();
    else frame.resume();
}

void WaitingFrame::EndAll()
{
    for (;;) {
        std::coroutine_handle<> frame;
        {
            std::lock_guard lock(g_mutex);
            if (g_suspended.empty()) return;
            auto first = g_suspended.begin();
            frame = std::exchange((*first)->_frame, {});
            g_suspended.erase(first);
        }
        // Its going may end (and free) other waits, this one's among them.
        if (frame) frame.destroy();
    }
}

} // namespace engine::detail
