#pragma once
#include "httx/Requests/Awaiters/Async/IAsyncOperation.h"

namespace Httx::Requests::Awaiters::Async {

// An operation completed by its owner (the disk cache completes its own this way).
class MutableAsyncOperation : public IAsyncOperation {
public:
    MutableAsyncOperation() = default;

    engine::EventAccessor<> OnComplete() override { return engine::EventAccessor<>(_onComplete); }
    std::any Result() const override { return _result; }
    bool Done() const override { return _done; }
    float Progress() const override { return _progress; }
    std::exception_ptr Error() const override { return _error; }

    void SetResult(std::any result) { _result = std::move(result); }
    void SetDone(bool done) { _done = done; }
    void SetProgress(float progress) { _progress = progress; }
    void SetError(std::exception_ptr error) { _error = std::move(error); }

    // Calls the subscribed callbacks, if any, in subscription order. A callback may drop the
    // last reference to this operation; nothing here is touched after the calls.
    void InvokeSafe() const { _onComplete.Raise(); }

    // Progress 1, the result, done, then the callbacks.
    void Complete(std::any result);
    // Progress 1, the error, done, then the callbacks; the result stays none.
    void Fail(std::exception_ptr error);

private:
    engine::Event<> _onComplete;
    std::any _result;
    bool _done = false;
    float _progress = 0;
    std::exception_ptr _error;
};

} // namespace Httx::Requests::Awaiters::Async
