#pragma once
#include "httx/Requests/Awaiters/BaseKernAwaiter.h"

namespace Httx::Requests::Awaiters {

// File downloads are not available yet: awaiting one fails at the first completion check.
class KernWebRequestFileAwaiter : public BaseKernAwaiter, public IAwaiter<int> {
public:
    explicit KernWebRequestFileAwaiter(const RequestPtr& request) : BaseKernAwaiter(request, Type::Of<int>()) {}

protected:
    AsyncOperationPtr Awake(const RequestPtr&) override { throw NotImplementedException(); }
    std::any Map(const RequestPtr&, const AsyncOperationPtr&) override { throw NotImplementedException(); }
};

} // namespace Httx::Requests::Awaiters
