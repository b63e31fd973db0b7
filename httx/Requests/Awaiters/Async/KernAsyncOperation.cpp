#include "httx/Requests/Awaiters/Async/KernAsyncOperation.h"

#include "engine/async/CancellationToken.h"
#include "engine/net/AssetBundleRequest.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"

namespace Httx::Requests::Awaiters::Async {

// The engine operation's completion callback: raises the callbacks when the engine operation
// ends, or, when the engine lets the callback go without calling it, ends this operation as
// abandoned.
struct KernAsyncOperation::Completion {
    std::weak_ptr<KernAsyncOperation> operation;
    bool ran = false;
    explicit Completion(std::weak_ptr<KernAsyncOperation> op) : operation(std::move(op)) {}
    Completion(const Completion&) = delete;
    Completion& operator=(const Completion&) = delete;
    ~Completion()
    {
        if (ran) return;
        if (auto self = operation.lock()) self->Abandon();
    }
    void operator()()
    {
        ran = true;
        // Held for the raise: a callback may let go of the last reference.
        if (auto self = operation.lock()) self->_onComplete.Raise();
    }
};

void KernAsyncOperation::Abandon()
{
    if (_abandoned) return;
    _abandoned = std::make_exception_ptr(engine::OperationCanceledException());
    _onComplete.Raise();
}

std::shared_ptr<KernAsyncOperation> KernAsyncOperation::Create(const WebRequestFactory& operationFunc)
{
    auto op = std::make_shared<KernAsyncOperation>();
    op->_webOperation = operationFunc ? operationFunc() : nullptr;
    if (op->_webOperation) {
        auto completion = std::make_shared<Completion>(op);
        op->_webOperation->OnCompleted([completion](engine::WebRequestAsyncOperation&) { (*completion)(); });
    }
    return op;
}

std::shared_ptr<KernAsyncOperation> KernAsyncOperation::Create(const AssetFactory& operationFunc, AssetResult asResult)
{
    auto op = std::make_shared<KernAsyncOperation>();
    op->_asResult = std::move(asResult);
    op->_assetOperation = operationFunc ? operationFunc() : nullptr;
    if (op->_assetOperation) {
        auto completion = std::make_shared<Completion>(op);
        op->_assetOperation->OnCompleted([completion](engine::AssetBundleRequest&) { (*completion)(); });
    }
    return op;
}

std::any KernAsyncOperation::Result() const
{
    if (_webOperation) return std::any(_webOperation->WebRequestPtr());
    if (_assetOperation && _asResult) return _asResult(_assetOperation->Asset());
    return {};
}

// An engine operation that could not even start counts as done, so nothing waits for it.
bool KernAsyncOperation::Done() const
{
    if (_abandoned) return true;
    if (_webOperation) return _webOperation->IsDone();
    if (_assetOperation) return _assetOperation->IsDone();
    return true;
}

float KernAsyncOperation::Progress() const
{
    if (_webOperation) return _webOperation->Progress();
    if (_assetOperation) return _assetOperation->Progress();
    return 1.0f;
}

std::shared_ptr<engine::WebRequest> KernAsyncOperation::Request() const
{
    return _webOperation ? _webOperation->WebRequestPtr() : nullptr;
}

} // namespace Httx::Requests::Awaiters::Async
