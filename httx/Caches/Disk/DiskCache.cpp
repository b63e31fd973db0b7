/*
 * Moves the blocking file work of a journal cache off the calling thread and turns its outcome
 * into an operation's result or a callback. The request methods copy the shared pointer to the
 * journal cache, pass a work function and a completion to RunOnWorker, and let the completion log
 * a failure and answer. The copy keeps the journal cache alive for queued work even after Delete
 * lets go of the member. Until Initialize has finished there is no cache to copy, so lookups miss
 * and Put stores nothing. An editor from Lock blocks other edits of its entry until Unlock commits
 * it.
 */
#include "httx/Caches/Disk/DiskCache.h"

#include "httx/Utils/Crypto.h"

#include "engine/async/WorkerPool.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"

#include <chrono>
#include <optional>
#include <thread>

namespace Httx::Caches::Disk {

using Requests::Awaiters::Async::MutableAsyncOperation;

namespace {

std::string Describe(const std::exception_ptr& error)
{
    // Rethrowing is how the object inside an exception_ptr is reached. The pointer must not be
    // null, so callers test it first.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// Runs `work` on a worker and hands its result (or its failure) to `done` on the frame thread.
template <class R>
void RunOnWorker(std::function<R()> work, std::function<void(std::optional<R>, std::exception_ptr)> done)
{
    // With no engine there is no worker, so `done` runs at once inside the caller's own call, with
    // an error like any other failure. An operation is then already complete when it is returned.
    if (!engine::Engine::HasCurrent()) {
        done(std::nullopt, std::make_exception_ptr(InvalidOperationException("no engine is running")));
        return;
    }
    auto task = engine::Engine::Current().Service<engine::WorkerPool>().Run(std::move(work));
    task.OnCompleted([task, done = std::move(done)] {
        std::optional<R> result;
        std::exception_ptr error;
        try {
            result.emplace(task.Result()); // also marks a failure as seen
        } catch (...) {
            error = std::current_exception();
        }
        // Called outside the try block, so an exception thrown by `done` is not mistaken for a
        // failure of the work. Either the result or the error is set, not both.
        done(std::move(result), error);
    });
}

// Called only from worker functions, so the sleep does not hold up the frame thread.
void WaitBeforeLookup() { std::this_thread::sleep_for(std::chrono::milliseconds(DiskCache::LookupDelayMilliseconds)); }

} // namespace

DiskCache::DiskCache(DiskCacheArgs args)
    : _path(std::move(args.Path)), _version(args.Version), _maxSize(args.MaxSize), _collectFrequency(args.CollectFrequency)
{
}

DiskCache::~DiskCache() { Dispose(); }

// Closed() takes the journal cache's lock, so this can wait for file work in progress on a worker.
bool DiskCache::IsOpen() const { return _cacheImpl && !_cacheImpl->Closed(); }

void DiskCache::Initialize(std::function<void()> onComplete)
{
    auto path = _path;
    auto version = _version;
    auto maxSize = _maxSize;
    // A weak pointer lets this object go while the open is still running; a cache opened for an
    // owner that is gone is dropped. The object must be held by a shared_ptr, or the pointer is
    // empty from the start.
    std::weak_ptr<DiskCache> weak = weak_from_this();
    RunOnWorker<std::shared_ptr<DiskLruCache>>(
        [path, version, maxSize] { return DiskLruCache::Open(path, version, maxSize); },
        [weak, path, onComplete = std::move(onComplete)](std::optional<std::shared_ptr<DiskLruCache>> cache,
                                                         std::exception_ptr error) {
            auto self = weak.lock();
            if (error) engine::Log::Error("[Httx] disk cache " + path.string() + " failed to open: " + Describe(error));
            else if (self) self->_cacheImpl = *cache;
            if (onComplete) onComplete();
        });
}

DiskCache::AsyncOperationPtr DiskCache::Get(const std::string& requestUrl)
{
    auto op = std::make_shared<MutableAsyncOperation>();
    auto impl = _cacheImpl;
    RunOnWorker<std::optional<std::string>>(
        [impl, requestUrl]() -> std::optional<std::string> {
            WaitBeforeLookup();
            if (!impl) return std::nullopt;
            // The URL is hashed because the journal accepts only short keys of lowercase letters,
            // digits, '_' and '-', which rules out characters such as ':' and '/'.
            auto snapshot = impl->Get(Utils::Crypto::Sha256(requestUrl));
            if (!snapshot) return std::nullopt;
            // Only the file's URL is wanted; the engine opens the file again to read it.
            std::string url = snapshot->UnsafeUrl();
            snapshot->Dispose();
            return url;
        },
        [op](std::optional<std::optional<std::string>> url, std::exception_ptr error) {
            if (error) engine::Log::Warning("[Httx] disk cache lookup failed: " + Describe(error));
            // The outer optional is empty when the work failed, the inner one on a miss; both give
            // an empty result. A hit holds a std::string.
            op->Complete(url && *url ? std::any(**url) : std::any());
        });
    return op;
}

DiskCache::AsyncOperationPtr DiskCache::Put(const std::shared_ptr<engine::WebRequest>& completeRequest)
{
    auto op = std::make_shared<MutableAsyncOperation>();
    // Without a URL there is no key, so the request is handed straight back.
    if (!completeRequest || completeRequest->Url().empty()) {
        op->Complete(std::any(completeRequest));
        return op;
    }
    std::string key = Utils::Crypto::Sha256(completeRequest->Url());
    // Copied now: the request may let go of its handler before the worker writes.
    ByteArray value;
    // An empty body leaves `value` null, which the worker takes as nothing to store.
    if (auto& handler = completeRequest->GetDownloadHandler(); handler && !handler->Data().empty())
        value = MakeBytes(handler->Data());
    auto impl = _cacheImpl;
    RunOnWorker<bool>(
        [impl, key, value] {
            if (!impl || !value || value->empty()) return false;
            auto editor = impl->Edit(key);
            if (!editor) return false; // an edit of this key is open
            editor->Put(std::span<const std::uint8_t>(value->data(), value->size()));
            return editor->Commit();
        },
        [op, completeRequest](std::optional<bool>, std::exception_ptr error) {
            if (error) engine::Log::Warning("[Httx] disk cache store failed: " + Describe(error));
            // The request is the answer whether or not it was stored, so a cache failure does not
            // cost the caller its response.
            op->Complete(std::any(completeRequest));
        });
    return op;
}

DiskCache::AsyncOperationPtr DiskCache::Lock(const std::string& requestUrl)
{
    auto op = std::make_shared<MutableAsyncOperation>();
    auto impl = _cacheImpl;
    RunOnWorker<std::shared_ptr<Editor>>(
        [impl, requestUrl]() -> std::shared_ptr<Editor> {
            WaitBeforeLookup();
            if (!impl) return nullptr;
            auto snapshot = impl->Get(Utils::Crypto::Sha256(requestUrl));
            // Only an entry that already exists can be locked; unlike the edit in Put, this
            // creates none.
            if (!snapshot) return nullptr;
            auto editor = snapshot->Edit();
            snapshot->Dispose();
            return editor;
        },
        [op](std::optional<std::shared_ptr<Editor>> editor, std::exception_ptr error) {
            if (error) engine::Log::Warning("[Httx] disk cache lock failed: " + Describe(error));
            op->Complete(editor && *editor ? std::any(*editor) : std::any());
        });
    return op;
}

DiskCache::AsyncOperationPtr DiskCache::Unlock(const std::shared_ptr<Editor>& editor)
{
    auto op = std::make_shared<MutableAsyncOperation>();
    if (!editor) {
        op->Complete(std::any());
        return op;
    }
    // The captured editor stays alive until its commit has run, and the commit does not depend on
    // the current `_cacheImpl`.
    RunOnWorker<bool>([editor] { return editor->Commit(); },
                      [op](std::optional<bool>, std::exception_ptr error) {
                          if (error) engine::Log::Warning("[Httx] disk cache unlock failed: " + Describe(error));
                          op->Complete(std::any());
                      });
    return op;
}

void DiskCache::Delete(std::function<void()> onComplete)
{
    auto impl = _cacheImpl;
    auto path = _path;
    std::weak_ptr<DiskCache> weak = weak_from_this();
    RunOnWorker<bool>(
        [impl, path] {
            // The open cache removes its own folder.
            if (impl) impl->Delete();
            else engine::Files::RemoveAll(path, "[Httx] disk cache");
            return true;
        },
        [weak, impl, onComplete = std::move(onComplete)](std::optional<bool>, std::exception_ptr error) {
            if (error) engine::Log::Warning("[Httx] disk cache delete failed: " + Describe(error));
            // Lets go only of the cache this call deleted, even if deleting failed: an Initialize
            // that finished meanwhile may have put another in its place.
            if (auto self = weak.lock(); self && self->_cacheImpl == impl) self->_cacheImpl.reset();
            if (onComplete) onComplete();
        });
}

void DiskCache::Dispose()
{
    // Runs on the calling thread. The member stays set, so IsOpen() turns false through Closed(),
    // and a second call finds the journal closed and does nothing.
    if (!_cacheImpl) return;
    try {
        _cacheImpl->Dispose();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[Httx] disk cache close failed: ") + e.what());
    }
}

} // namespace Httx::Caches::Disk
