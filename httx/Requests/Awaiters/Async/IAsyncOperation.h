#pragma once
#include "engine/core/Event.h"

#include <any>
#include <exception>
#include <memory>

namespace Httx::Requests::Awaiters::Async {

// Everything the library waits for: a web request in flight, a disk-cache step on a worker,
// a chain of such steps. An operation goes from running to done once, on the frame thread.
class IAsyncOperation {
public:
    virtual ~IAsyncOperation() = default;
    // Callbacks without arguments, called once when the operation is done. Check Done() first:
    // an operation may be done before anyone could subscribe.
    virtual engine::EventAccessor<> OnComplete() = 0;
    virtual std::any Result() const = 0;
    virtual bool Done() const = 0;
    virtual float Progress() const = 0;
    // The failure that ended the operation, if any (a step that raised, file work that failed),
    // so an awaiter ends with that error instead of waiting for ever.
    virtual std::exception_ptr Error() const { return nullptr; }
};

using AsyncOperationPtr = std::shared_ptr<IAsyncOperation>;

} // namespace Httx::Requests::Awaiters::Async
