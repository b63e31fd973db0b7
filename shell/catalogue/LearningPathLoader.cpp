/*
 * Downloads the content named by the main catalog in background passes and reports them through
 * the started, progress and finished events. StartUp waits for the internet, then for the catalog,
 * asks for the download size and runs Load; Reload runs Load again once the catalog is known. Both
 * coroutines wait on the token of _life, so cancelling it ends them, and _passRunning keeps Reload
 * from starting a second pass beside a running one.
 */
#include "shell/catalogue/LearningPathLoader.h"

#include "shell/services/IInternetManager.h"

#include "engine/assets/AssetDelivery.h"
#include "engine/assets/ResourceLocator.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/net/BundleCache.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/platform/ScreenSettings.h"

namespace Velmora {

LearningPathLoader::LearningPathLoader(std::shared_ptr<IInternetManager> internetManager)
    : _internetManager(std::move(internetManager))
{
}

LearningPathLoader::~LearningPathLoader() { _life.Cancel(); }

void LearningPathLoader::Initialize() { StartUp(_life.Token()).Forget(); }

void LearningPathLoader::Dispose() { _life.Cancel(); }

void LearningPathLoader::Reload()
{
    if (_passRunning || !_resourceLocator) return;
    // Only a query that ended without success is repeated; a size already obtained serves the next
    // pass too.
    if (_checkSizeTask.IsDone() && _checkSizeTask.Status() != engine::AsyncOperationStatus::Succeeded) QuerySize();
    Load(_life.Token()).Forget();
}

engine::Task<> LearningPathLoader::StartUp(engine::CancellationToken token)
{
    co_await engine::Tasks::WaitUntil([this] { return _internetManager->IsInternetWorking(); }, token);
    auto init = engine::AssetDelivery::InitializeAsync();
    co_await engine::Tasks::WaitUntil([&init] { return init.IsDone(); }, token);
    // On failure _resourceLocator stays null, which leaves Reload without effect.
    if (init.Status() != engine::AsyncOperationStatus::Succeeded || !init.Result()) {
        engine::Log::Error("[LearningPathLoader] the main content catalog could not be read: " + init.OperationException());
        co_return;
    }
    _resourceLocator = init.Result();
    QuerySize();
    co_await Load(token);
}

void LearningPathLoader::QuerySize()
{
    // The old handle is given back before the member is overwritten, while it can still be
    // reached.
    if (_checkSizeTask.IsValid()) engine::AssetDelivery::Release(_checkSizeTask);
    // The cache folder opens on the first write; the bundles of earlier runs count only once
    // it is open.
    engine::BundleCache::CurrentCacheForWriting();
    _checkSizeTask = engine::AssetDelivery::GetDownloadSizeAsync(_resourceLocator->Keys());
}

engine::Task<> LearningPathLoader::Load(engine::CancellationToken token)
{
    _passRunning = true;
    // The destructor clears the flag however the pass ends, so the early returns need not.
    struct PassEnd {
        bool& running;
        ~PassEnd() { running = false; }
    } passEnd{_passRunning};

    auto size = _checkSizeTask;
    co_await engine::Tasks::WaitUntil([&size] { return size.IsDone(); }, token);
    if (size.Status() != engine::AsyncOperationStatus::Succeeded) {
        engine::Log::Error("[LearningPathLoader] the download size is unknown: " + size.OperationException());
        co_return;
    }
    // With 0 bytes to fetch, success is recorded without raising an event; a view that waits for
    // LoadingFinished must also ask IsLoadedSuccessfully.
    if (size.Result() < 1) {
        _isLoadedSuccessfully = true;
        co_return;
    }
    engine::Log::Info("[LearningPathLoader] download required " + std::to_string(size.Result()));
    _isLoading = true;
    _loadingStarted.Raise();
    auto download = engine::AssetDelivery::DownloadDependenciesAsync(_resourceLocator->Keys(), false);
    for (;;) {
        // Tested before the connection, so a download that is complete when the internet drops
        // still ends by its own status. Progress 1 is sent for a failed download as well: the
        // outcome comes only with the finished event.
        if (download.IsDone()) {
            _progress = 1.0f;
            _progressUpdated.Raise(1.0f);
            const bool failed = download.Status() == engine::AsyncOperationStatus::Failed;
            engine::AssetDelivery::Release(download);
            if (failed) {
                Fail();
            } else {
                _isLoading = false;
                _isLoadedSuccessfully = true;
                _loadingFinished.Raise(true);
            }
            co_return;
        }
        _progress = download.PercentComplete();
        _progressUpdated.Raise(_progress);
        if (!_internetManager->IsInternetWorking()) {
            engine::ScreenSettings::SetSleepTimeout(engine::ScreenSettings::SystemSetting);
            // Nobody watches it any more: let it go rather than leave it held for the run.
            engine::AssetDelivery::Release(download);
            Fail();
            co_return;
        }
        co_await engine::Tasks::NextFrame(token);
    }
}

// _isLoading is cleared before the event, so listeners already read false. _passRunning is still
// set here, so a Reload called from inside the finished event is ignored.
void LearningPathLoader::Fail()
{
    engine::Log::Error("Download failed");
    _isLoading = false;
    engine::NativeDialogs::ShowMessageAsync("Error", "Failed to download Learning Path", "Ok").Forget();
    _loadingFinished.Raise(false);
}

} // namespace Velmora
