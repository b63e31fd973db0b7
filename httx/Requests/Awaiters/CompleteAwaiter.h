/*
 * Serves a value already at hand: completion is reported at once, a continuation runs inside
 * OnCompleted, and the value is read from the chain's headers when asked for. The `Open` form
 * holds the logic and takes its result type at run time; the typed form fixes that type. The calls
 * need no order, since each works from what the constructor was given.
 */
#pragma once
#include "httx/Requests/Awaiters/IAwaiter.h"
#include "httx/Requests/Extensions/InternalHeaders.h"
#include "httx/Requests/Extensions/RequestExtensions.h"

#include <vector>

namespace Httx::Requests::Awaiters {

template <class TResult>
class CompleteAwaiter;

// Hands out the result a Complete node carries: always completed, no context, no network.
template <>
class CompleteAwaiter<Open> : public virtual IAwaiterBase {
public:
    // The list must hold the result type first; at(0) throws std::out_of_range when it is empty.
    CompleteAwaiter(const RequestPtr& request, const std::vector<const Type*>& typeArgs)
        : CompleteAwaiter(request, *typeArgs.at(0))
    {
    }
    CompleteAwaiter(const RequestPtr& request, const Type& resultType) : _inputRequest(request), _resultType(resultType) {}

    bool IsCompleted() override { return true; }
    void OnCompleted(std::function<void()> continuation) override
    {
        if (continuation) continuation();
    }
    std::any GetResultObject() override
    {
        auto headers = Extensions::RequestExtensions::ResolveHeaders(_inputRequest);
        // The first matching header decides. An empty value ends the search and gives the type's
        // default, as a missing header does.
        for (auto& [name, value] : headers) {
            if (name != Extensions::InternalHeaders::CompletedResult) continue;
            if (!value.has_value()) break;
            if (!_resultType.Accepts(value))
                throw InvalidCastException("can't cast " + ShortTypeName(value.type()) + " to " + _resultType.Name());
            return value;
        }
        return _resultType.Default();
    }
    const Type& ResultType() const override { return _resultType; }

protected:
    RequestPtr _inputRequest;

private:
    const Type& _resultType;
};

// Both bases share one virtual IAwaiterBase, so GetResult reaches the `Open` form's
// GetResultObject.
template <class TResult>
class CompleteAwaiter : public CompleteAwaiter<Open>, public IAwaiter<TResult> {
public:
    explicit CompleteAwaiter(const RequestPtr& request) : CompleteAwaiter<Open>(request, Type::Of<TResult>()) {}
};

} // namespace Httx::Requests::Awaiters
