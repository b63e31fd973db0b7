/*
 * Wraps asset-delivery operations in detached coroutines, each of which owns its handle and
 * releases it after the last callback.
 */
#include "shell/scenes/FetchableUtils.h"

#include "engine/assets/AssetDelivery.h"
#include "engine/async/Delay.h"

#include <stdexcept>

namespace Velmora {

namespace {

engine::Task<> AwaitSize(engine::AsyncOperationHandle<int64_t> handle, FetchableUtils::SizeCallback callback)
{
    co_await handle;
    // The callback receives the handle itself, so the release has to wait until it returns.
    if (callback) callback(handle.Result(), handle);
    handle.Release();
}

engine::Task<> RunDownload(engine::AsyncOperationHandleVoid handle, FetchableUtils::ProgressCallback progress,
                           FetchableUtils::CompletedCallback completed)
{
    // An operation that is already done skips the loop and reports completion without any progress
    // call.
    while (!handle.IsDone()) {
        progress(handle.PercentComplete());
        co_await engine::Tasks::NextFrame();
    }
    completed(handle);
    handle.Release();
}

} // namespace

void FetchableUtils::GetDownloadSize(const std::string& key, SizeCallback callback)
{
    AwaitSize(engine::AssetDelivery::GetDownloadSizeAsync(key), std::move(callback)).Forget();
}

void FetchableUtils::DownloadAssetAsync(const std::string& key, ProgressCallback progress, CompletedCallback completed)
{
    // Checked before the coroutine starts, so the exception reaches the caller and no download has
    // begun.
    if (!progress || !completed) throw std::invalid_argument("FetchableUtils.DownloadAssetAsync needs both callbacks");
    RunDownload(engine::AssetDelivery::DownloadDependenciesAsync(key, false), std::move(progress), std::move(completed))
        .Forget();
}

} // namespace Velmora
