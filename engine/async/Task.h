#pragma once
#include "engine/async/CancellationToken.h"
#include "engine/core/WaitingFrame.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class T = void>
class Task;

namespace detail {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

struct TaskStateBase {
    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr error;
    bool observed = false;
    std::vector<std::function<void()>> continuations;

    ~TaskStateBase();
    bool IsDone() const { return status != TaskStatus::Pending; }
    // Sets the outcome once and runs the continuations; later calls are ignored.
    bool Finish(TaskStatus outcome, std::exception_ptr e = nullptr);
    void FinishFromException(std::exception_ptr e);
    void OnComplete(std::function<void()> continuation);
    void RethrowIfFailed();
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

template <class T>
struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) noexcept
    {
        // The frame goes first, so its locals are gone before anyone continues.
        auto state = std::move(h.promise().state);
        auto error = h.promise().error;
        h.destroy();
        if (error) state->FinishFromException(error);
        else state->Finish(TaskStatus::Succeeded);
    }
    void await_resume() noexcept {}
};

template <class T>
struct TaskPromiseBase {
    // Nothing owns a task's frame but the wait it is suspended on (SuspendOn).
    static constexpr bool kFrameHeldByItsWaits = true;
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::exception_ptr error;
    // A frame destroyed at a wait (the engine's end, a wait let go) ends its task canceled, so
    // what awaits the task ends the same way instead of waiting for ever.
    ~TaskPromiseBase()
    {
        if (state && !state->IsDone()) state->FinishFromException(std::make_exception_ptr(OperationCanceledException()));
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter<T> final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& v)
    {
        this->state->value.emplace(std::forward<U>(v));
    }
};
template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    Task<void> get_return_object();
    void return_void() noexcept {}
};

} // namespace detail

// An awaitable result. Coroutines returning Task start at once and run until their first
// wait; waits resume in the frame loop. A faulted or canceled task rethrows when awaited;
// a fault nobody observed is written to the log.
template <class T>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using State = detail::TaskState<T>;

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    bool Valid() const { return bool(_state); }
    bool IsCompleted() const { return _state && _state->IsDone(); }
    bool IsCompletedSuccessfully() const { return _state && _state->status == detail::TaskStatus::Succeeded; }
    bool IsFaulted() const { return _state && _state->status == detail::TaskStatus::Faulted; }
    bool IsCanceled() const { return _state && _state->status == detail::TaskStatus::Canceled; }
    std::exception_ptr Exception() const { return _state ? _state->error : nullptr; }

    // The result of a completed task (rethrows its failure); throws when still pending.
    decltype(auto) Result() const
    {
        if (!IsCompleted()) throw std::logic_error("Task is not completed");
        _state->observed = true;
        _state->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*_state->value);
    }

    // Runs `continuation` when the task completes (at once when it already has).
    void OnCompleted(std::function<void()> continuation) const { _state->OnComplete(std::move(continuation)); }

    // Nobody awaits it: a failure other than cancellation is written to the log.
    void Forget() const;

    bool await_ready() const noexcept { return !_state || _state->IsDone(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const
    {
        SuspendOn(h, [this](std::function<void()> resume) { _state->OnComplete(std::move(resume)); });
    }
    T await_resume() const
    {
        if (!_state) throw std::logic_error("awaiting an empty Task");
        _state->observed = true;
        _state->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::is_copy_constructible_v<T>) return *_state->value;
            else return std::move(*_state->value);
        }
    }

    static Task FromException(std::exception_ptr e)
    {
        auto s = std::make_shared<State>();
        s->FinishFromException(e);
        return Task(s);
    }
    static Task FromCanceled() { return FromException(std::make_exception_ptr(OperationCanceledException())); }

    const std::shared_ptr<State>& GetState() const { return _state; }

private:
    std::shared_ptr<State> _state;
};

void ForgetState(const std::shared_ptr<detail::TaskStateBase>& state);

template <class T>
void Task<T>::Forget() const
{
    if (_state) ForgetState(_state);
}

template <class T>
Task<T> detail::TaskPromise<T>::get_return_object()
{
    return Task<T>(this->state);
}
inline Task<void> detail::TaskPromise<void>::get_return_object() { return Task<void>(this->state); }

template <class T>
Task<std::decay_t<T>> FromResult(T&& value)
{
    auto s = std::make_shared<detail::TaskState<std::decay_t<T>>>();
    s->value.emplace(std::forward<T>(value));
    s->Finish(detail::TaskStatus::Succeeded);
    return Task<std::decay_t<T>>(s);
}
Task<> CompletedTask();

// The producer side of a Task. A source dropped without an outcome cancels its task, so
// nothing waits for ever on an abandoned operation.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _owner(std::make_shared<Owner>()) {}

    Task<T> GetTask() const { return Task<T>(_owner->state); }
    template <class U = T>
    bool TrySetResult(U&& v)
        requires(!std::is_void_v<T>)
    {
        if (_owner->state->IsDone()) return false;
        _owner->state->value.emplace(std::forward<U>(v));
        return _owner->state->Finish(detail::TaskStatus::Succeeded);
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        return _owner->state->Finish(detail::TaskStatus::Succeeded);
    }
    bool TrySetException(std::exception_ptr e)
    {
        if (_owner->state->IsDone()) return false;
        _owner->state->FinishFromException(e);
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }
    bool IsDone() const { return _owner->state->IsDone(); }

private:
    struct Owner {
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
        ~Owner()
        {
            if (!state->IsDone()) state->FinishFromException(std::make_exception_ptr(OperationCanceledException()));
        }
    };
    std::shared_ptr<Owner> _owner;
};

} // namespace engine
