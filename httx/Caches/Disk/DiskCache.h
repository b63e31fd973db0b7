#pragma once
#include "httx/Caches/Disk/DiskCacheArgs.h"
#include "httx/Caches/Disk/DiskLruCache.h"
#include "httx/Requests/Awaiters/Async/MutableAsyncOperation.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class WebRequest;
}

namespace Httx::Caches::Disk {

// The journal cache behind asynchronous operations keyed by request URLs (the SHA-256 hex of
// the URL; one value: the raw response body). File work runs on the engine's worker pool;
// each operation completes on the frame thread. Every operation ends: a cache that is not
// open, or file work that fails, answers as a miss (with a log line) and stores nothing.
class DiskCache : public std::enable_shared_from_this<DiskCache> {
public:
    using AsyncOperationPtr = Requests::Awaiters::Async::AsyncOperationPtr;

    explicit DiskCache(DiskCacheArgs args);
    ~DiskCache();
    DiskCache(const DiskCache&) = delete;
    DiskCache& operator=(const DiskCache&) = delete;

    // Opens the journal cache on a worker, then calls `onComplete` on the calling thread (also
    // when opening failed; IsOpen() tells).
    void Initialize(std::function<void()> onComplete);
    // Result: the "file://" URL of the stored body, or none.
    AsyncOperationPtr Get(const std::string& requestUrl);
    // Stores the body of a finished request; result: the request itself.
    AsyncOperationPtr Put(const std::shared_ptr<engine::WebRequest>& completeRequest);
    // Result: an editor (std::shared_ptr<Editor>) holding the URL's entry, or none.
    AsyncOperationPtr Lock(const std::string& requestUrl);
    // Commits the editor; no result.
    AsyncOperationPtr Unlock(const std::shared_ptr<Editor>& editor);
    // Closes the journal cache and deletes its folder on a worker, then calls `onComplete`.
    void Delete(std::function<void()> onComplete);
    void Dispose();

    bool IsOpen() const;
    const std::filesystem::path& Path() const { return _path; }
    std::int32_t Version() const { return _version; }
    std::int64_t MaxSize() const { return _maxSize; }
    std::int32_t CollectFrequency() const { return _collectFrequency; }
    const std::shared_ptr<DiskLruCache>& CacheImpl() const { return _cacheImpl; }

    // The 3 ms a lookup waits on its worker before it starts.
    static constexpr int LookupDelayMilliseconds = 3;

private:
    std::filesystem::path _path;
    std::int32_t _version;
    std::int64_t _maxSize;
    std::int32_t _collectFrequency;
    std::shared_ptr<DiskLruCache> _cacheImpl;
};

} // namespace Httx::Caches::Disk
