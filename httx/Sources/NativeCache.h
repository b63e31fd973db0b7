#pragma once
#include "httx/Sources/NativeCacheArgs.h"

#include "engine/net/Cache.h"

#include <functional>
#include <memory>

namespace Httx::Sources {

// A folder of the app registered as the engine's bundle cache, current for writing, within a
// storage limit. Folder work runs on a worker; engine calls on the frame thread.
class NativeCache : public std::enable_shared_from_this<NativeCache> {
public:
    explicit NativeCache(NativeCacheArgs args);
    ~NativeCache();
    NativeCache(const NativeCache&) = delete;
    NativeCache& operator=(const NativeCache&) = delete;

    // Creates the folder, registers it, sets the limit and makes it current, then calls
    // `onComplete`. When the engine cannot register it the failure is logged ("cache {0} is
    // not valid") and `onComplete` still runs: bundles then download without this cache.
    void Initialize(std::function<void()> onComplete);
    // Removes the folder, clears the engine cache, calls `onComplete`.
    void Delete(std::function<void()> onComplete);
    // Removes the registered cache from the engine's list.
    void Dispose();

    std::uint32_t Version() const { return _version; }
    const std::filesystem::path& Path() const { return _path; }
    std::int64_t MaxSize() const { return _maxSize; }
    const engine::Cache& CurrentCache() const { return _currentCache; }
    bool IsValid() const { return _currentCache.Valid(); }

    // The engine's registration of the folder when valid, else a new one.
    static engine::Cache AddCacheSafe(const std::filesystem::path& cachePath);

private:
    std::filesystem::path _path;
    std::int64_t _maxSize;
    engine::Cache _currentCache;
    std::uint32_t _version;
};

} // namespace Httx::Sources
