#pragma once
#include "httx/Requests/Awaiters/IAwaiter.h"

#include <memory>

namespace Httx::Requests::Executors {

template <class TResult>
class IAwaitable {
public:
    virtual ~IAwaitable() = default;
    // A new awaiter for every call: awaiting a chain twice sends it twice.
    virtual std::shared_ptr<Awaiters::IAwaiter<TResult>> GetAwaiter() const = 0;
};

} // namespace Httx::Requests::Executors
