#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

class Object;

// Thrown inside a task (and stored as its result) when its work was canceled.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

// Whether `failure` is a cancellation (an OperationCanceledException).
bool IsCancellation(const std::exception_ptr& failure);

namespace detail {
struct CancelState {
    bool canceled = false;
    int nextId = 1;
    std::vector<std::pair<int, std::function<void()>>> callbacks;
    void Cancel();
};
} // namespace detail

// Tells work that it should stop. Cancellation and callbacks happen on the frame thread.
class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : _state(std::move(state)) {}
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return _state && _state->canceled; }
    bool CanBeCanceled() const { return bool(_state); }
    void ThrowIfCancellationRequested() const
    {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }
    // Runs `callback` on cancellation (at once when already canceled); 0 when it cannot be canceled.
    int Register(std::function<void()> callback) const;
    void Unregister(int id) const;

private:
    std::shared_ptr<detail::CancelState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : _state(std::make_shared<detail::CancelState>()) {}
    // A source that is canceled when any of `tokens` is (or by its own Cancel).
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

    CancellationToken Token() const { return CancellationToken(_state); }
    void Cancel() { _state->Cancel(); }
    bool IsCancellationRequested() const { return _state->canceled; }
    // Cancels once `seconds` of unscaled time have passed (needs a running engine).
    void CancelAfter(float seconds);

private:
    std::shared_ptr<detail::CancelState> _state;
};

// Canceled when `object` is destroyed.
CancellationToken GetCancellationTokenOnDestroy(Object* object);

} // namespace engine
