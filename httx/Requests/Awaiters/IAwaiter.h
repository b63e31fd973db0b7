#pragma once
#include "httx/Utils/Type.h"

#include <any>
#include <functional>
#include <memory>

namespace Httx::Requests::Awaiters {

// The awaiting pattern of one await: a completion check, a continuation hook and the result.
// The untyped base lets a registry make generic awaiters completed with a result type at run
// time; IAwaiter<TResult> is what callers hold.
class IAwaiterBase {
public:
    virtual ~IAwaiterBase() = default;
    virtual bool IsCompleted() = 0;
    virtual void OnCompleted(std::function<void()> continuation) = 0;
    virtual std::any GetResultObject() = 0;
    virtual const Type& ResultType() const = 0;
};

template <class TResult>
class IAwaiter : public virtual IAwaiterBase {
public:
    virtual TResult GetResult() { return Type::Unbox<TResult>(GetResultObject(), true); }
};

// IAwaiter<TResult> over an untyped awaiter whose result type is TResult.
template <class TResult>
class TypedAwaiter : public IAwaiter<TResult> {
public:
    explicit TypedAwaiter(std::shared_ptr<IAwaiterBase> inner) : _inner(std::move(inner)) {}
    bool IsCompleted() override { return _inner->IsCompleted(); }
    void OnCompleted(std::function<void()> continuation) override { _inner->OnCompleted(std::move(continuation)); }
    std::any GetResultObject() override { return _inner->GetResultObject(); }
    const Type& ResultType() const override { return _inner->ResultType(); }

private:
    std::shared_ptr<IAwaiterBase> _inner;
};

} // namespace Httx::Requests::Awaiters
