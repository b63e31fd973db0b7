#pragma once
#include "httx/Requests/Executors/IAwaitable.h"
#include "httx/Requests/Extensions/RequestExtensions.h"

#include "engine/async/Task.h"

#include <coroutine>

namespace Httx::Requests::Executors {

// The executor of a chain: names the result type and can be awaited (`co_await chain`), which
// resolves the awaiter registered in the current context for the chain and runs it.
template <class TResult>
class As : public RequestNode<As<TResult>>, public IAwaitable<TResult> {
public:
    using Result = TResult;

    explicit As(RequestPtr next) : RequestNode<As<TResult>>(std::move(next)) {}

    std::shared_ptr<Awaiters::IAwaiter<TResult>> GetAwaiter() const override
    {
        return Extensions::RequestExtensions::ResolveAwaiter<TResult>(this->Self(), Context::Instance().get());
    }
};

// co_await support for a chain ending in an executor.
template <class TResult>
struct AwaitChain {
    std::shared_ptr<Awaiters::IAwaiter<TResult>> awaiter;
    bool await_ready() { return awaiter->IsCompleted(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h)
    {
        engine::SuspendOn(h, [this](std::function<void()> resume) { awaiter->OnCompleted(std::move(resume)); });
    }
    TResult await_resume() { return awaiter->GetResult(); }
};

template <class TChain>
concept AwaitableChain = std::is_base_of_v<As<typename TChain::Result>, TChain>;

template <AwaitableChain TChain>
AwaitChain<typename TChain::Result> operator co_await(const std::shared_ptr<const TChain>& chain)
{
    return {chain->GetAwaiter()};
}
template <AwaitableChain TChain>
AwaitChain<typename TChain::Result> operator co_await(const std::shared_ptr<TChain>& chain)
{
    return {chain->GetAwaiter()};
}

// The chain's result as a task that completes in the frame loop; failures end it faulted.
template <class TResult>
engine::Task<TResult> AwaitAsTask(std::shared_ptr<const As<TResult>> chain)
{
    co_return co_await chain;
}
template <AwaitableChain TChain>
engine::Task<typename TChain::Result> ToTask(std::shared_ptr<const TChain> chain)
{
    return AwaitAsTask<typename TChain::Result>(std::move(chain));
}

} // namespace Httx::Requests::Executors

template <class TResult>
std::shared_ptr<const Httx::Requests::Executors::As<TResult>> Httx::Requests::IRequest::As() const
{
    return std::make_shared<const Executors::As<TResult>>(Self());
}
