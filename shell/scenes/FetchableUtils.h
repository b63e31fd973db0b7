#pragma once
#include "engine/assets/AsyncOperationHandle.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Velmora {

// Download sizes and dependency downloads of the asset-delivery system, fire and forget.
class FetchableUtils {
public:
    using SizeCallback = std::function<void(int64_t size, const engine::AsyncOperationHandle<int64_t>& handle)>;
    using ProgressCallback = std::function<void(float progress)>;
    using CompletedCallback = std::function<void(const engine::AsyncOperationHandleVoid& handle)>;

    // Calls back with the bytes still to download for `key` and the query's handle, then
    // releases the handle.
    static void GetDownloadSize(const std::string& key, SizeCallback callback);
    // Downloads every dependency of `key`: the completion fraction (0 to 1) once per frame while
    // it runs, then the handle once when done, before it is released. Both callbacks are
    // required (std::invalid_argument otherwise).
    static void DownloadAssetAsync(const std::string& key, ProgressCallback progress, CompletedCallback completed);
};

} // namespace Velmora
