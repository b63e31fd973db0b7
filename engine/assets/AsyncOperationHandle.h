#pragma once
#include "engine/async/Task.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

enum class AsyncOperationStatus { None, Succeeded, Failed };
const char* ToString(AsyncOperationStatus status);

// Bytes of a download: what is to come and what came.
struct DownloadStatus {
    int64_t TotalBytes = 0;
    int64_t DownloadedBytes = 0;
    bool IsDone = false;
    float Percent() const
    {
        if (IsDone) return 1.0f;
        return TotalBytes > 0 ? float(double(DownloadedBytes) / double(TotalBytes)) : 0.0f;
    }
};

namespace detail {

// Shared by every copy of a handle. Completion happens once, on the frame thread.
struct OperationStateBase {
    virtual ~OperationStateBase() = default;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    bool done = false;
    std::string error;
    std::string debugName;
    std::function<float()> progress;
    std::function<DownloadStatus()> download;
    std::vector<std::function<void()>> completed;
    int references = 1;
    bool released = false;
    // A failure whose holder reports it (a scene load): noted as a warning, not an error.
    bool holderReports = false;
    // What the operation holds (bundles, scenes); run once, at the last Release.
    std::function<void()> onRelease;

    void Finish(bool succeeded, std::string failure = {});
    void AddCompleted(std::function<void()> callback);
    void Acquire();
    void Release();
    float Percent() const;
};

template <class T>
struct OperationState : OperationStateBase {
    T result{};
};

} // namespace detail

// An operation of the asset-delivery system (AssetDelivery). Copies share one operation;
// Release gives up what it holds (once per Acquire, the first reference coming with it).
// A failure is a status with an error text, never an exception, except from ToTask().
template <class T>
class AsyncOperationHandle {
public:
    using State = detail::OperationState<T>;

    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}

    bool IsValid() const { return _state && !_state->released; }
    bool IsDone() const { return _state && _state->done; }
    AsyncOperationStatus Status() const { return _state ? _state->status : AsyncOperationStatus::None; }
    float PercentComplete() const { return _state ? _state->Percent() : 0.0f; }
    DownloadStatus GetDownloadStatus() const
    {
        if (!_state) return {};
        if (_state->download) {
            auto s = _state->download();
            s.IsDone = _state->done;
            return s;
        }
        return DownloadStatus{0, 0, _state->done};
    }
    // The failure text; empty unless Status() is Failed.
    const std::string& OperationException() const
    {
        static const std::string none;
        return _state ? _state->error : none;
    }
    const std::string& DebugName() const
    {
        static const std::string none;
        return _state ? _state->debugName : none;
    }
    const T& Result() const
    {
        static const T none{};
        return _state ? _state->result : none;
    }

    // Runs on the frame thread when done (at once when already done).
    void Completed(std::function<void(AsyncOperationHandle<T>)> callback) const
    {
        if (!_state || !callback) return;
        auto self = *this;
        _state->AddCompleted([self, callback = std::move(callback)] { callback(self); });
    }
    // The result as a task that faults (std::runtime_error with the failure text) on failure.
    Task<T> ToTask() const
    {
        TaskCompletionSource<T> source;
        auto task = source.GetTask();
        if (!_state) {
            source.TrySetException(std::make_exception_ptr(std::runtime_error("invalid operation handle")));
            return task;
        }
        auto state = _state;
        state->AddCompleted([state, source]() mutable {
            if (state->status == AsyncOperationStatus::Succeeded) source.TrySetResult(state->result);
            else source.TrySetException(std::make_exception_ptr(std::runtime_error(state->error)));
        });
        return task;
    }

    void Acquire() const
    {
        if (_state) _state->Acquire();
    }
    void Release() const
    {
        if (_state) _state->Release();
    }

    // `co_await handle` resumes on the frame thread with the handle, whatever the outcome. A
    // task waiting on an operation the engine leaves unfinished ends with the engine: its frame
    // is destroyed and the task ends canceled (SuspendOn).
    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return !state || state->done; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) const
        {
            SuspendOn(h, [this](std::function<void()> resume) { state->AddCompleted(std::move(resume)); });
        }
        AsyncOperationHandle await_resume() const
        {
            if (state && !state->done) throw OperationCanceledException();
            return AsyncOperationHandle(state);
        }
    };
    Awaiter operator co_await() const { return Awaiter{_state}; }

    const std::shared_ptr<State>& GetState() const { return _state; }
    friend bool operator==(const AsyncOperationHandle& a, const AsyncOperationHandle& b) { return a._state == b._state; }

private:
    std::shared_ptr<State> _state;
};

// The untyped form for operations without a result (downloads, unloads).
struct NoResult {};
using AsyncOperationHandleVoid = AsyncOperationHandle<NoResult>;

} // namespace engine
