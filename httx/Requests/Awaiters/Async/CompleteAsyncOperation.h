#pragma once
#include "httx/Requests/Awaiters/Async/MutableAsyncOperation.h"

namespace Httx::Requests::Awaiters::Async {

// An operation finished from the start. `optionalCallback` is subscribed and, like every
// subscribed callback, called at once: inside the constructor.
class CompleteAsyncOperation : public MutableAsyncOperation {
public:
    explicit CompleteAsyncOperation(std::any result, engine::Delegate<> optionalCallback = nullptr)
    {
        SetResult(std::move(result));
        SetProgress(1);
        SetDone(true);
        if (optionalCallback) OnComplete().Add(std::move(optionalCallback));
        InvokeSafe();
    }
};

} // namespace Httx::Requests::Awaiters::Async
