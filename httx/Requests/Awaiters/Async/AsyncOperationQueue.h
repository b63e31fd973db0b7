#pragma once
#include "httx/Requests/Awaiters/Async/IAsyncOperation.h"

#include <deque>
#include <functional>
#include <vector>

namespace Httx::Requests::Awaiters::Async {

// Steps run one after the other; each factory receives the operation completed just before it
// (none for the first) and returns its own. The queue ends with the result of its last step.
class AsyncOperationQueue : public IAsyncOperation, public std::enable_shared_from_this<AsyncOperationQueue> {
public:
    using StepFactory = std::function<AsyncOperationPtr(const AsyncOperationPtr& previous)>;

    // Queues the factories in order and starts the first step at once, so a queue whose steps
    // all finish at once is done when this returns. An error raised by a factory during this
    // call reaches the caller; one raised later (when a step completes) ends the queue with
    // that error.
    static std::shared_ptr<AsyncOperationQueue> Create(std::vector<StepFactory> operations);

    engine::EventAccessor<> OnComplete() override { return engine::EventAccessor<>(_onComplete); }
    std::any Result() const override { return _result; }
    bool Done() const override { return _done; }
    float Progress() const override;
    std::exception_ptr Error() const override { return _error; }
    const AsyncOperationPtr& CurrentOperation() const { return _currentOperation; }

    // Use Create; the queue must be owned by a shared pointer before its first step starts.
    explicit AsyncOperationQueue(std::vector<StepFactory> operations);

private:
    void ExecuteNext(AsyncOperationPtr previous);
    void Finish(std::exception_ptr error);

    std::deque<StepFactory> _operationsQueue;
    AsyncOperationPtr _currentOperation;
    std::any _result;
    bool _done = false;
    std::exception_ptr _error;
    engine::Event<> _onComplete;
};

} // namespace Httx::Requests::Awaiters::Async
