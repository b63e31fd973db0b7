#include "httx/Requests/Awaiters/Async/KernAsyncOperation.h"

#include "engine/net/AssetBundleRequest.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"

namespace Httx::Requests::Awaiters::Async {

std::shared_ptr<KernAsyncOperation> KernAsyncOperation::Create(const WebRequestFactory& operationFunc)
{
    auto op = std::make_shared<KernAsyncOperation>();
    op->_webOperation = operationFunc ? operationFunc() : nullptr;
    if (op->_webOperation) {
        std::weak_ptr<KernAsyncOperation> weak = op;
        op->_webOperation->OnCompleted([weak](engine::WebRequestAsyncOperation&) {
            if (auto self = weak.lock()) self->_onComplete.Raise();
        });
    }
    return op;
}

std::shared_ptr<KernAsyncOperation> KernAsyncOperation::Create(const AssetFactory& operationFunc, AssetResult asResult)
{
    auto op = std::make_shared<KernAsyncOperation>();
    op->_asResult = std::move(asResult);
    op->_assetOperation = operationFunc ? operationFunc() : nullptr;
    if (op->_assetOperation) {
        std::weak_ptr<KernAsyncOperation> weak = op;
        op->_assetOperation->OnCompleted([weak](engine::AssetBundleRequest&) {
            if (auto self = weak.lock()) self->_onComplete.Raise();
        });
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
