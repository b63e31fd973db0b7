#include "httx/Requests/Awaiters/KernWebRequestTextureAwaiter.h"

#include "httx/Requests/Awaiters/Async/AsyncExtensions.h"
#include "httx/Requests/Extensions/RequestExtensions.h"

#include "engine/net/DownloadHandlerTexture.h"
#include "engine/net/WebRequest.h"

namespace Httx::Requests::Awaiters {

using Extensions::InternalHeaders;
using Extensions::RequestExtensions;
using TexturePtr = std::shared_ptr<engine::Texture2D>;

KernWebRequestTextureAwaiter::KernWebRequestTextureAwaiter(const RequestPtr& request)
    : BaseKernAwaiter(request, Type::Of<TexturePtr>()), _resolvedHeaders(RequestExtensions::ResolveHeaders(request)),
      _isReadable(RequestExtensions::FetchHeader<bool>(_resolvedHeaders, InternalHeaders::TextureReadable, false))
{
}

BaseKernAwaiter::AsyncOperationPtr KernWebRequestTextureAwaiter::Awake(const RequestPtr& request)
{
    _webRequest = std::make_shared<engine::WebRequest>(RequestExtensions::ResolveUrl(request), RequestExtensions::ResolveVerb(request),
                                                       std::make_shared<engine::DownloadHandlerTexture>(_isReadable), nullptr);
    return SendCached(_webRequest, _resolvedHeaders);
}

std::any KernWebRequestTextureAwaiter::Map(const RequestPtr&, const AsyncOperationPtr& completeOperation)
{
    if (!completeOperation) return TexturePtr();
    auto webRequest = Async::AsyncExtensions::UnsafeResult<std::shared_ptr<engine::WebRequest>>(completeOperation);
    if (!webRequest) return TexturePtr();
    if (auto* handler = webRequest->GetDownloadHandlerAs<engine::DownloadHandlerTexture>()) return handler->GetTexture();
    return TexturePtr();
}

} // namespace Httx::Requests::Awaiters
