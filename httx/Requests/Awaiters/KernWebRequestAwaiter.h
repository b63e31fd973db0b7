#pragma once
#include "httx/Requests/Awaiters/BaseKernAwaiter.h"

#include <vector>

namespace Httx::Requests::Awaiters {

template <class TResult>
class KernWebRequestAwaiter;

// Sends bytes, JSON, text and HEAD requests into a buffer and maps the answer with the chain's
// result mapper: the body when it has bytes, else the response headers; with the code option,
// the response code itself. The generic definition, completed with the result type.
template <>
class KernWebRequestAwaiter<Open> : public BaseKernAwaiter {
public:
    KernWebRequestAwaiter(const RequestPtr& request, const std::vector<const Type*>& typeArgs)
        : KernWebRequestAwaiter(request, *typeArgs.at(0))
    {
    }
    KernWebRequestAwaiter(const RequestPtr& request, const Type& resultType);

protected:
    AsyncOperationPtr Awake(const RequestPtr& request) override;
    std::any Map(const RequestPtr& request, const AsyncOperationPtr& completeOperation) override;

    HeaderList _resolvedHeaders;
    ByteArray _resolvedBody;
    bool _isResponseCodeOnly = false;
};

template <class TResult>
class KernWebRequestAwaiter : public KernWebRequestAwaiter<Open>, public IAwaiter<TResult> {
public:
    explicit KernWebRequestAwaiter(const RequestPtr& request) : KernWebRequestAwaiter<Open>(request, Type::Of<TResult>()) {}
};

} // namespace Httx::Requests::Awaiters
