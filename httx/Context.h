#pragma once
#include "httx/Mappers/MapperKind.h"
#include "httx/Requests/Awaiters/AwaiterKind.h"
#include "httx/Utils/TypeExtensions.h"

#include <any>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <unordered_map>

namespace Httx {

namespace Loggers {
class ILogger;
}
namespace Caches::Memory {
template <class T>
class MemoryCache;
}
namespace Caches::Disk {
class DiskCache;
}
namespace Sources {
class NativeCache;
}

// What every request needs besides its chain: a logger, the memory, disk and bundle caches,
// the registries that say which awaiter sends and which mapper converts each kind of request,
// and the time-out every request gets. Immutable once built; made current with Instantiate.
// Used from the frame thread only.
class Context {
public:
    using AwaiterTable = std::unordered_map<Kind, Requests::Awaiters::AwaiterKind>;
    using MapperTable = std::unordered_map<Kind, Mappers::MapperKind>;
    using LoggerPtr = std::shared_ptr<Loggers::ILogger>;
    using MemoryCachePtr = std::shared_ptr<Caches::Memory::MemoryCache<std::any>>;
    using DiskCachePtr = std::shared_ptr<Caches::Disk::DiskCache>;
    using NativeCachePtr = std::shared_ptr<Sources::NativeCache>;

    // A request that takes longer than this (in seconds) ends as a connection error.
    static constexpr float DefaultRequestTimeoutSeconds = 30.0f;

    class Builder;

    Context(LoggerPtr logger, MemoryCachePtr memoryCache, DiskCachePtr diskCache, NativeCachePtr nativeCache,
            std::shared_ptr<AwaiterTable> awaiters, std::shared_ptr<MapperTable> mappers,
            float requestTimeoutSeconds = DefaultRequestTimeoutSeconds);

    const LoggerPtr& Logger() const { return _logger; }
    const MemoryCachePtr& MemoryCache() const { return _memoryCache; }
    const DiskCachePtr& DiskCache() const { return _diskCache; }
    const NativeCachePtr& NativeCache() const { return _nativeCache; }
    float RequestTimeoutSeconds() const { return _requestTimeoutSeconds; }

    // The current context; none until one is instantiated.
    static const std::shared_ptr<Context>& Instance();
    static void SetInstance(std::shared_ptr<Context> context);
    // Makes `builtCtx` current and returns it.
    static std::shared_ptr<Context> Instantiate(std::shared_ptr<Context> builtCtx);

    // The awaiter or mapper registered for a node's kind, or none.
    const Requests::Awaiters::AwaiterKind* ResolveAwaiter(const Kind& requestType) const;
    const Mappers::MapperKind* ResolveMapper(const Kind& requestType) const;

    // The default set-up.
    static constexpr std::int32_t MemoryMaxSize = 32;
    static constexpr std::int32_t DiskCollectFrequency = 128;
    static constexpr std::int64_t DiskMaxSize = 67108864;    // 64 MiB
    static constexpr std::int64_t NativeMaxSize = 134217728; // 128 MiB
    // "Httx/DiskCache" and "Httx/BundlesCache" under the persistent data folder (of the moment:
    // the folder can change between runs of the engine).
    static std::filesystem::path DiskCachePath();
    static std::filesystem::path NativeCachePath();

    // Builds the three caches at their sizes times `inflateMultiplier`, opens the disk and
    // bundle caches on workers, fills both registries, lets `onBeforeInstantiate` change the
    // builder, makes the context current and calls `onContextReady` (later, on the frame
    // thread). A cache that fails to open is left out with a log line; the context still
    // becomes ready.
    static void InitializeDefault(std::int32_t version, std::function<void()> onContextReady,
                                  std::function<void(Builder&)> onBeforeInstantiate = nullptr,
                                  std::int32_t inflateMultiplier = 1);
    // Deletes both cache folders; touches neither the current context nor open caches.
    static void ClearDefault();
    // The default memory cache's eviction callback: a disposable value (Utils::IDisposable, a
    // web request) is disposed, a bundle unloaded keeping what was loaded from it; anything
    // else is only dropped.
    static void ReleaseEvictedValue(const std::any& value, bool isExpired);

private:
    LoggerPtr _logger;
    MemoryCachePtr _memoryCache;
    DiskCachePtr _diskCache;
    NativeCachePtr _nativeCache;
    std::shared_ptr<AwaiterTable> _awaiters;
    std::shared_ptr<MapperTable> _mappers;
    float _requestTimeoutSeconds;
};

// Assembles a context. Built contexts share the builder's tables: registrations made after
// Build show in them too.
class Context::Builder {
public:
    Builder();
    // Copies the logger, the caches, the time-out and every registration of `context`.
    explicit Builder(const Context& context);

    Builder& WithLogger(LoggerPtr logger);
    Builder& WithMemoryCache(MemoryCachePtr memoryCache);
    Builder& WithDiskCache(DiskCachePtr diskCache);
    Builder& WithNativeCache(NativeCachePtr nativeCache);
    Builder& WithRequestTimeout(float seconds);

    // Both classes are reduced to their kinds; a later registration for the same request kind
    // replaces the earlier one.
    Builder& WithAwaiter(const Kind& requestType, Requests::Awaiters::AwaiterKind awaiterType);
    Builder& WithMapper(const Kind& requestType, Mappers::MapperKind mapperType);
    template <class TRequest, class TAwaiter>
    Builder& WithAwaiter()
    {
        return WithAwaiter(Kind::Of<TRequest>(), Requests::Awaiters::AwaiterKind::Of<TAwaiter>());
    }
    template <class TRequest, class TMapper>
    Builder& WithMapper()
    {
        return WithMapper(Kind::Of<TRequest>(), Mappers::MapperKind::Of<TMapper>());
    }

    std::shared_ptr<Context> Build() const;
    // Build, then make it current.
    std::shared_ptr<Context> Instantiate() const;
    // Forgets the memory cache (its items stay), closes the disk cache, unregisters the bundle
    // cache, clears the three cache fields and the current context.
    void Destroy();

    const LoggerPtr& Logger() const { return _logger; }
    const MemoryCachePtr& MemoryCache() const { return _memoryCache; }
    const DiskCachePtr& DiskCache() const { return _diskCache; }
    const NativeCachePtr& NativeCache() const { return _nativeCache; }
    const AwaiterTable& Awaiters() const { return *_awaiters; }
    const MapperTable& Mappers() const { return *_mappers; }

private:
    LoggerPtr _logger;
    MemoryCachePtr _memoryCache;
    DiskCachePtr _diskCache;
    NativeCachePtr _nativeCache;
    float _requestTimeoutSeconds = DefaultRequestTimeoutSeconds;
    std::shared_ptr<AwaiterTable> _awaiters;
    std::shared_ptr<MapperTable> _mappers;
};

} // namespace Httx
