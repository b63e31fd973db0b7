/*
 * Registers a folder as the engine's bundle cache and takes it away again. Initialize and Delete
 * split their work in two: folder work goes to a worker, and the engine calls follow in a
 * continuation. Both hold the object weakly between the steps, so it must be owned by a
 * shared_ptr. Dispose acts directly on the registration that Initialize stored.
 */
#include "httx/Sources/NativeCache.h"

#include "engine/async/WorkerPool.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/net/BundleCache.h"

namespace Httx::Sources {

namespace {
// Runs folder work on a worker (at once without an engine) and continues on the frame thread.
void OnWorker(std::function<void()> work, std::function<void()> then)
{
    // A standard exception ends here as a warning, so a failed folder step still leads on to
    // `then`.
    auto guarded = [work = std::move(work)] {
        try {
            work();
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("[Httx] bundle cache folder work failed: ") + e.what());
        }
    };
    // Without an engine both steps run on the caller's thread, and `then` has finished before this
    // returns.
    if (!engine::Engine::HasCurrent()) {
        guarded();
        then();
        return;
    }
    auto task = engine::Engine::Current().Service<engine::WorkerPool>().Run(std::move(guarded));
    task.OnCompleted([task, then = std::move(then)] {
        // Whatever Result throws is dropped, so `then` runs on every outcome.
        try {
            task.Result();
        } catch (...) {
        }
        then();
    });
}
} // namespace

NativeCache::NativeCache(NativeCacheArgs args) : _path(std::move(args.Path)), _maxSize(args.MaxSize), _version(args.Version) {}

NativeCache::~NativeCache() = default;

engine::Cache NativeCache::AddCacheSafe(const std::filesystem::path& cachePath)
{
    // Asking first means that initializing the same folder again reuses its valid registration.
    auto cache = engine::BundleCache::GetCacheByPath(cachePath);
    if (cache.Valid()) return cache;
    return engine::BundleCache::AddCache(cachePath);
}

void NativeCache::Initialize(std::function<void()> onComplete)
{
    // The worker gets its own copy of the path, so it never touches this object, which may be
    // destroyed meanwhile.
    auto path = _path;
    std::weak_ptr<NativeCache> weak = weak_from_this();
    OnWorker(
        [path] {
            std::error_code ec;
            if (!engine::Files::Look(path).Stands()) engine::Files::MakeFolders(path, ec);
        },
        [weak, onComplete = std::move(onComplete)] {
            // If the object is gone, registration is skipped, but the caller is still told of
            // completion.
            if (auto self = weak.lock()) {
                self->_currentCache = AddCacheSafe(self->_path);
                self->_currentCache.SetMaximumAvailableStorageSpace(self->_maxSize);
                if (!self->_currentCache.Valid())
                    engine::Log::Error("[Httx] cache " + self->_currentCache.ToString() + " is not valid");
                else
                    engine::BundleCache::SetCurrentCacheForWriting(self->_currentCache);
            }
            if (onComplete) onComplete();
        });
}

void NativeCache::Delete(std::function<void()> onComplete)
{
    auto path = _path;
    std::weak_ptr<NativeCache> weak = weak_from_this();
    OnWorker(
        [path] {
            engine::Files::RemoveAll(path, "[Httx] native cache");
        },
        [weak, onComplete = std::move(onComplete)] {
            // Clears the cache's contents through the engine but keeps the registration, which
            // Dispose removes.
            if (auto self = weak.lock()) self->_currentCache.ClearCache();
            if (onComplete) onComplete();
        });
}

void NativeCache::Dispose()
{
    if (_currentCache.Valid()) engine::BundleCache::RemoveCache(_currentCache);
}

} // namespace Httx::Sources
