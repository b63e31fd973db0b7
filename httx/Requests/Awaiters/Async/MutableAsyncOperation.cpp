/*
 * Stores the outcome and sets done before the callbacks run, so a callback that reads the
 * operation finds it finished.
 */
#include "httx/Requests/Awaiters/Async/MutableAsyncOperation.h"

namespace Httx::Requests::Awaiters::Async {

void MutableAsyncOperation::Complete(std::any result)
{
    _progress = 1;
    _result = std::move(result);
    _done = true;
    InvokeSafe();
}

void MutableAsyncOperation::Fail(std::exception_ptr error)
{
    _progress = 1;
    _error = std::move(error);
    _done = true;
    InvokeSafe();
}

} // namespace Httx::Requests::Awaiters::Async
