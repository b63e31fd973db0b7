#pragma once
#include "httx/Requests/Awaiters/BaseKernAwaiter.h"

#include <vector>

namespace engine {
class AssetBundle;
class AssetBundleManifest;
} // namespace engine

namespace Httx::Requests::Awaiters {

template <class TResult>
class KernWebRequestAssetBundleAwaiter;

// Downloads a bundle (through the engine's bundle cache with a version or a hash), releasing
// the pooled bundle of the URL first; the result is the bundle, or with the manifest option
// the manifest loaded from it. Never goes through the disk cache.
template <>
class KernWebRequestAssetBundleAwaiter<Open> : public BaseKernAwaiter {
public:
    static constexpr const char* ManifestAsset = "assetbundlemanifest";

    KernWebRequestAssetBundleAwaiter(const RequestPtr& request, const std::vector<const Type*>& typeArgs)
        : KernWebRequestAssetBundleAwaiter(request, *typeArgs.at(0))
    {
    }
    KernWebRequestAssetBundleAwaiter(const RequestPtr& request, const Type& resultType) : BaseKernAwaiter(request, resultType) {}

protected:
    AsyncOperationPtr Awake(const RequestPtr& request) override;
    std::any Map(const RequestPtr& request, const AsyncOperationPtr& completeOperation) override;
    std::shared_ptr<engine::AssetBundle> MapAssetBundle(const std::string& url, const AsyncOperationPtr& operation);
    static std::shared_ptr<engine::AssetBundleManifest> MapAssetBundleManifest(const AsyncOperationPtr& operation);

    std::string _currentBundleUrl;
};

template <class TResult>
class KernWebRequestAssetBundleAwaiter : public KernWebRequestAssetBundleAwaiter<Open>, public IAwaiter<TResult> {
public:
    explicit KernWebRequestAssetBundleAwaiter(const RequestPtr& request)
        : KernWebRequestAssetBundleAwaiter<Open>(request, Type::Of<TResult>())
    {
    }
};

} // namespace Httx::Requests::Awaiters
