#pragma once
#include "engine/core/WaitingFrame.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A load that completes once with an object (from a bundle or the packed resources).
// Completion callbacks run on the frame thread.
class LoadRequest {
public:
    LoadRequest() = default;
    LoadRequest(const LoadRequest&) = delete;
    LoadRequest& operator=(const LoadRequest&) = delete;

    bool IsDone() const { return _done; }
    float Progress() const { return _done ? 1.0f : 0.0f; }
    // The loaded object; null when the load failed.
    template <class T>
    std::shared_ptr<T> GetAsset() const
    {
        return std::static_pointer_cast<T>(_asset);
    }
    const std::shared_ptr<void>& Asset() const { return _asset; }
    // Runs at once when already done.
    void OnCompleted(std::function<void(LoadRequest&)> callback);

    struct Awaiter {
        LoadRequest* request;
        bool await_ready() const noexcept { return request->_done; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) const
        {
            SuspendOn(h, [this](std::function<void()> resume) {
                request->OnCompleted([resume](LoadRequest&) { resume(); });
            });
        }
        std::shared_ptr<void> await_resume() const noexcept { return request->_asset; }
    };
    Awaiter operator co_await() { return Awaiter{this}; }

    // Used by whoever loads.
    void Complete(std::shared_ptr<void> asset);

private:
    bool _done = false;
    std::shared_ptr<void> _asset;
    std::vector<std::function<void(LoadRequest&)>> _callbacks;
};

} // namespace engine
