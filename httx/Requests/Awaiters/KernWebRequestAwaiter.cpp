#include "httx/Requests/Awaiters/KernWebRequestAwaiter.h"

#include "httx/Requests/Awaiters/Async/AsyncExtensions.h"
#include "httx/Requests/Extensions/KernWebRequestExtensions.h"
#include "httx/Requests/Extensions/RequestExtensions.h"

#include "engine/net/DownloadHandlerBuffer.h"
#include "engine/net/UploadHandlerRaw.h"
#include "engine/net/WebRequest.h"

namespace Httx::Requests::Awaiters {

using Extensions::InternalHeaders;
using Extensions::RequestExtensions;

KernWebRequestAwaiter<Open>::KernWebRequestAwaiter(const RequestPtr& request, const Type& resultType)
    : BaseKernAwaiter(request, resultType), _resolvedHeaders(RequestExtensions::ResolveHeaders(request)),
      _resolvedBody(RequestExtensions::ResolveBody(request)),
      _isResponseCodeOnly(RequestExtensions::FetchHeader<bool>(_resolvedHeaders, InternalHeaders::ResponseCodeOnly, false))
{
}

BaseKernAwaiter::AsyncOperationPtr KernWebRequestAwaiter<Open>::Awake(const RequestPtr& request)
{
    std::shared_ptr<engine::UploadHandler> upload;
    if (_resolvedBody && !_resolvedBody->empty()) upload = std::make_shared<engine::UploadHandlerRaw>(*_resolvedBody);
    _webRequest = std::make_shared<engine::WebRequest>(RequestExtensions::ResolveUrl(request), RequestExtensions::ResolveVerb(request),
                                                       std::make_shared<engine::DownloadHandlerBuffer>(), upload);
    return SendCached(_webRequest, _resolvedHeaders);
}

std::any KernWebRequestAwaiter<Open>::Map(const RequestPtr& request, const AsyncOperationPtr& completeOperation)
{
    auto webRequest = Async::AsyncExtensions::SafeResult<std::shared_ptr<engine::WebRequest>>(completeOperation);
    if (!webRequest) throw InvalidOperationException("the request ended without a web request");
    if (_isResponseCodeOnly) {
        auto code = ResultType().FromInt32(std::int32_t(webRequest->ResponseCode()));
        if (!code) throw InvalidCastException("can't cast the response code to " + ResultType().Name());
        return *code;
    }
    std::any payload;
    auto& handler = webRequest->GetDownloadHandler();
    if (handler && !handler->Data().empty()) payload = MakeBytes(handler->Data());
    else payload = Extensions::KernWebRequestExtensions::ResponseHeaderMap(*webRequest);
    auto mapper = RequestExtensions::MakeResultMapper(RequestExtensions::KindsOf(request), Context().get(), ResultType());
    return mapper->FromResultObject(payload);
}

} // namespace Httx::Requests::Awaiters
