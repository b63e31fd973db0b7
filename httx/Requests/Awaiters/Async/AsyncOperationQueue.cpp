/*
 * Runs steps in sequence by starting the next one from the completion callback of the current one.
 * A step that is already done is followed at once by a nested call, without subscribing. When no
 * factory is left, the last operation supplies the result and error, and the callbacks are raised.
 */
#include "httx/Requests/Awaiters/Async/AsyncOperationQueue.h"

#include "httx/Requests/Awaiters/Async/CompleteAsyncOperation.h"

namespace Httx::Requests::Awaiters::Async {

std::shared_ptr<AsyncOperationQueue> AsyncOperationQueue::Create(std::vector<StepFactory> operations)
{
    auto queue = std::make_shared<AsyncOperationQueue>(std::move(operations));
    queue->ExecuteNext(nullptr);
    return queue;
}

AsyncOperationQueue::AsyncOperationQueue(std::vector<StepFactory> operations)
    : _operationsQueue(std::make_move_iterator(operations.begin()), std::make_move_iterator(operations.end()))
{
}

float AsyncOperationQueue::Progress() const { return _currentOperation ? _currentOperation->Progress() : 1.0f; }

void AsyncOperationQueue::ExecuteNext(AsyncOperationPtr previous)
{
    if (_operationsQueue.empty()) {
        _result = _currentOperation ? _currentOperation->Result() : std::any();
        // Only the last step's error ends up here; an earlier one is visible to the next factory
        // through its argument.
        Finish(_currentOperation ? _currentOperation->Error() : nullptr);
        return;
    }
    StepFactory factory = std::move(_operationsQueue.front());
    _operationsQueue.pop_front();
    AsyncOperationPtr operation = factory ? factory(previous) : nullptr;
    // A step that returns nothing counts as a step that finished at once without a result.
    if (!operation) operation = std::make_shared<CompleteAsyncOperation>(std::any());
    _currentOperation = operation;
    if (operation->Done()) {
        ExecuteNext(operation);
        return;
    }
    // The queue owns the operation, so a strong reference in its callback could form a cycle.
    // Whoever wants the remaining steps to run must therefore keep the queue alive.
    std::weak_ptr<AsyncOperationQueue> weak = weak_from_this();
    operation->OnComplete().Add([weak] {
        auto self = weak.lock();
        if (!self || self->_done) return;
        try {
            self->ExecuteNext(self->_currentOperation);
        } catch (...) {
            // Nobody up the stack waits for this step: the queue ends with its error.
            if (!self->_done) self->Finish(std::current_exception());
        }
    });
}

void AsyncOperationQueue::Finish(std::exception_ptr error)
{
    _error = std::move(error);
    // Set before the raise, so callbacks already see the queue as done.
    _done = true;
    _onComplete.Raise();
}

} // namespace Httx::Requests::Awaiters::Async
