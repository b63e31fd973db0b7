#pragma once
#include "engine/core/WaitingFrame.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class WebRequest;

// The sending of one web request. It ends exactly once; completion callbacks run on the frame
// thread (at once for a callback added after the end). Awaiting it in a Task coroutine resumes
// there as well and yields the request.
class WebRequestAsyncOperation {
public:
    explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request) : _request(std::move(request)) {}
    // Not copyable: an awaited copy would never hear of the end.
    WebRequestAsyncOperation(const WebRequestAsyncOperation&) = delete;
    WebRequestAsyncOperation& operator=(const WebRequestAsyncOperation&) = delete;

    WebRequest& GetWebRequest() const { return *_request; }
    const std::shared_ptr<WebRequest>& WebRequestPtr() const { return _request; }
    bool IsDone() const;
    // The download progress, 0..1.
    float Progress() const;
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    int OnCompleted(std::function<void(WebRequestAsyncOperation&)> callback);
    void RemoveCompleted(int id);

    // `co_await *operation` (or `co_await operation`) in a Task coroutine.
    struct Awaiter {
        WebRequestAsyncOperation* operation;
        std::shared_ptr<WebRequest> request;
        bool await_ready() const noexcept { return operation->IsDone(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) const
        {
            SuspendOn(h, [this](std::function<void()> resume) {
                operation->OnCompleted([resume](WebRequestAsyncOperation&) { resume(); });
            });
        }
        WebRequest& await_resume() const noexcept { return *request; }
    };
    Awaiter operator co_await() { return Awaiter{this, _request}; }

private:
    friend class WebRequest;
    // Runs and drops the callbacks (once).
    void RunCompleted();
    // Drops the callbacks unrun (once); one may act on being dropped (end what waited on it).
    void DropCompleted()
    {
        auto dropped = std::move(_callbacks);
        _callbacks.clear();
    }

    std::shared_ptr<WebRequest> _request;
    int _priority = 0;
    int _nextId = 1;
    std::vector<std::pair<int, std::function<void(WebRequestAsyncOperation&)>>> _callbacks;
};

inline WebRequestAsyncOperation::Awaiter operator co_await(const std::shared_ptr<WebRequestAsyncOperation>& operation)
{
    return operation->operator co_await();
}

} // namespace engine
