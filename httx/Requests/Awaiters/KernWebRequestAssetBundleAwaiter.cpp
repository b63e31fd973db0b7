/*
 * Downloads an asset bundle and hands out the bundle or its manifest. Awake picks a download
 * handler from the chain's headers, releases the pool's entry for the URL and sends the request;
 * when the manifest is asked for, a second step loads it from the downloaded bundle. Map then
 * chooses by result type, so the manifest header and a manifest result type go together: the final
 * operation carries the asset in that case and the web request otherwise.
 */
#include "httx/Requests/Awaiters/KernWebRequestAssetBundleAwaiter.h"

#include "httx/Requests/Awaiters/Async/AsyncExtensions.h"
#include "httx/Requests/Awaiters/Async/AsyncOperationQueue.h"
#include "httx/Requests/Awaiters/Async/KernAsyncOperation.h"
#include "httx/Requests/Awaiters/Async/MutableAsyncOperation.h"
#include "httx/Requests/Extensions/KernWebRequestExtensions.h"
#include "httx/Requests/Extensions/RequestExtensions.h"
#include "httx/Sources/AssetBundlePool.h"
#include "httx/Sources/NativeCache.h"

#include "engine/net/AssetBundle.h"
#include "engine/net/AssetBundleManifest.h"
#include "engine/net/AssetBundleRequest.h"
#include "engine/net/DownloadHandlerAssetBundle.h"
#include "engine/net/WebRequest.h"

namespace Httx::Requests::Awaiters {

using namespace Extensions;
using Async::AsyncExtensions;
using Async::AsyncOperationQueue;
using Async::KernAsyncOperation;
using Async::MutableAsyncOperation;
using BundlePtr = std::shared_ptr<engine::AssetBundle>;
using ManifestPtr = std::shared_ptr<engine::AssetBundleManifest>;

BaseKernAwaiter::AsyncOperationPtr KernWebRequestAssetBundleAwaiter<Open>::Awake(const RequestPtr& request)
{
    std::string verb = RequestExtensions::ResolveVerb(request);
    std::string url = _currentBundleUrl = RequestExtensions::ResolveUrl(request);
    HeaderList headers = RequestExtensions::ResolveHeaders(request);
    auto crc = RequestExtensions::FetchHeader<std::uint32_t>(headers, InternalHeaders::AssetBundleCrc, 0);
    auto version = RequestExtensions::FetchHeader<std::uint32_t>(headers, InternalHeaders::AssetBundleVersion, 0);
    auto hash = RequestExtensions::FetchHeader<engine::Hash128>(headers, InternalHeaders::AssetBundleHash, engine::Hash128());
    bool nativeCache = RequestExtensions::FetchHeader<bool>(headers, InternalHeaders::NativeCacheEnabled, false);
    bool loadManifest = RequestExtensions::FetchHeader<bool>(headers, InternalHeaders::AssetBundleLoadManifest, false);

    // A version of 0 counts as not given and is filled from the context's native cache. A missing
    // cache is an error only when native caching was asked for and the headers name no version.
    if (version == 0) {
        if (Context() && Context()->NativeCache()) version = Context()->NativeCache()->Version();
        else if (nativeCache) throw InvalidOperationException("bundle cache operation requested, but cache is not initialized");
    }
    // The last match wins: a valid hash replaces a version, and a version replaces the plain
    // handler. Version 3 with native caching on and a valid hash gives the hash handler. The hash
    // needs no native cache header, the version does.
    std::shared_ptr<engine::DownloadHandlerAssetBundle> handler = std::make_shared<engine::DownloadHandlerAssetBundle>(url, crc);
    if (nativeCache && version != 0) handler = std::make_shared<engine::DownloadHandlerAssetBundle>(url, version, crc);
    if (hash.IsValid()) handler = std::make_shared<engine::DownloadHandlerAssetBundle>(url, hash, crc);
    // Stored in the member before sending, so that a cancellation during the wait has a request to
    // abort.
    _webRequest = std::make_shared<engine::WebRequest>(url, verb, handler, nullptr);

    auto webRequest = _webRequest;
    // Released before the download starts, because MapAssetBundle retains the new bundle under the
    // same URL and a later release could hit that one.
    Sources::AssetBundlePool::Instance().Release(url, false, Context().get());
    // Calls Send directly instead of SendCached, so the disk cache option has no effect on
    // bundles. The captures by reference rely on Create running the factory before it returns.
    auto first = KernAsyncOperation::Create([&] { return Send(webRequest, headers); });
    if (!loadManifest) return first;

    std::weak_ptr<BaseKernAwaiter> weak = weak_from_this();
    return AsyncOperationQueue::Create({
        [first](const AsyncOperationPtr&) -> AsyncOperationPtr { return first; },
        [weak, url](const AsyncOperationPtr& previous) -> AsyncOperationPtr {
            // The cast holds because the weak pointer was taken from this very object. With the
            // awaiter gone self is null, and the step ends in the failure branch.
            auto self = std::static_pointer_cast<KernWebRequestAssetBundleAwaiter<Open>>(weak.lock());
            // Retains the bundle in the pool as well, which Map does not do for a manifest result.
            BundlePtr bundle = self ? self->MapAssetBundle(url, previous) : nullptr;
            if (!bundle) {
                // The manifest needs the bundle: a failed download ends the await with its error.
                auto failed = std::make_shared<MutableAsyncOperation>();
                // An error of the download itself is preferred. An answer that arrived without one
                // but holds no usable bundle gets the general message with its URL.
                auto download = AsyncExtensions::UnsafeResult<std::shared_ptr<engine::WebRequest>>(previous);
                if (auto error = KernWebRequestExtensions::AsException(download))
                    failed->Fail(std::make_exception_ptr(*error));
                else
                    failed->Fail(std::make_exception_ptr(InvalidOperationException("bundle " + url + " could not be loaded")));
                return failed;
            }
            return KernAsyncOperation::CreateFor<engine::AssetBundleManifest>(
                [bundle] { return bundle->LoadAssetAsync<engine::AssetBundleManifest>(ManifestAsset); });
        },
    });
}

// A result type other than the two handled here gives that type's default, even after a successful
// download.
std::any KernWebRequestAssetBundleAwaiter<Open>::Map(const RequestPtr&, const AsyncOperationPtr& completeOperation)
{
    if (ResultType() == Type::Of<BundlePtr>()) return MapAssetBundle(_currentBundleUrl, completeOperation);
    if (ResultType() == Type::Of<ManifestPtr>()) return MapAssetBundleManifest(completeOperation);
    return ResultType().Default();
}

// Gives null when the request, its bundle handler or the bundle is missing. Retain is reached only
// with a real bundle, so a failed download adds nothing to the pool.
BundlePtr KernWebRequestAssetBundleAwaiter<Open>::MapAssetBundle(const std::string& url, const AsyncOperationPtr& operation)
{
    auto webRequest = AsyncExtensions::UnsafeResult<std::shared_ptr<engine::WebRequest>>(operation);
    auto* handler = webRequest ? webRequest->GetDownloadHandlerAs<engine::DownloadHandlerAssetBundle>() : nullptr;
    BundlePtr bundle = handler ? handler->GetAssetBundle() : nullptr;
    if (!bundle) return nullptr;
    Sources::AssetBundlePool::Instance().Retain(url, bundle->GetName(), Context().get());
    return bundle;
}

// Expects the operation that ended with the manifest step; CreateFor gave its asset the real type,
// which is what lets it be read as a ManifestPtr here.
ManifestPtr KernWebRequestAssetBundleAwaiter<Open>::MapAssetBundleManifest(const AsyncOperationPtr& operation)
{
    return AsyncExtensions::UnsafeResult<ManifestPtr>(operation);
}

} // namespace Httx::Requests::Awaiters
