/*
 * Holds the process-wide current context, the builder that assembles contexts, and the default
 * set-up. A builder collects a logger, caches, a time-out and two registries keyed by request
 * kind; Build hands them to a context, and Instantiate also puts that context in the one shared
 * slot that Instance reads. InitializeDefault runs as a chain of callbacks: the disk cache opens,
 * then the native cache, then the registries are filled, the caller may adjust the builder, and
 * the context becomes current before the caller is told it is ready.
 */
#include "httx/Context.h"

#include "engine/core/Files.h"

#include "httx/Caches/Disk/DiskCache.h"
#include "httx/Caches/Memory/MemoryCache.h"
#include "httx/Loggers/KernDefaultLogger.h"
#include "httx/Mappers/ContentLengthMapper.h"
#include "httx/Mappers/ContentTypeMapper.h"
#include "httx/Mappers/HeadersMapper.h"
#include "httx/Mappers/NopMapper.h"
#include "httx/Mappers/Utf8JsonUtilityMapper.h"
#include "httx/Mappers/Utf8TextMapper.h"
#include "httx/Requests/Awaiters/CompleteAwaiter.h"
#include "httx/Requests/Awaiters/KernWebRequestAssetBundleAwaiter.h"
#include "httx/Requests/Awaiters/KernWebRequestAwaiter.h"
#include "httx/Requests/Awaiters/KernWebRequestFileAwaiter.h"
#include "httx/Requests/Awaiters/KernWebRequestTextureAwaiter.h"
#include "httx/Requests/Executors/ContentType.h"
#include "httx/Requests/Executors/Head.h"
#include "httx/Requests/Executors/Length.h"
#include "httx/Requests/Types/Bundle.h"
#include "httx/Requests/Types/Bytes.h"
#include "httx/Requests/Types/Complete.h"
#include "httx/Requests/Types/File.h"
#include "httx/Requests/Types/Json.h"
#include "httx/Requests/Types/Manifest.h"
#include "httx/Requests/Types/Resource.h"
#include "httx/Requests/Types/Text.h"
#include "httx/Requests/Types/Texture.h"
#include "httx/Sources/NativeCache.h"
#include "httx/Utils/AssetBundleExtensions.h"
#include "httx/Utils/IDisposable.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/AssetBundle.h"
#include "engine/net/WebRequest.h"

namespace Httx {

namespace {
// The slot is a function-local static, built on first use, so it does not depend on the order in
// which other statics are initialized.
std::shared_ptr<Context>& CurrentContext()
{
    static std::shared_ptr<Context> instance;
    return instance;
}
} // namespace

// The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches the
// exact stored type only. A shared_ptr to a class derived from IDisposable is therefore not
// recognised; it must be stored as shared_ptr<IDisposable> to be disposed here.
void Context::ReleaseEvictedValue(const std::any& value, bool isExpired)
{
    (void)isExpired;
    if (auto* disposable = std::any_cast<std::shared_ptr<Utils::IDisposable>>(&value); disposable && *disposable)
        (*disposable)->Dispose();
    if (auto* request = std::any_cast<std::shared_ptr<engine::WebRequest>>(&value); request && *request) (*request)->Dispose();
    if (auto* bundle = std::any_cast<std::shared_ptr<engine::AssetBundle>>(&value))
        Utils::AssetBundleExtensions::UnloadUnsafe(*bundle, false);
}

// Null tables are replaced by empty ones because both Resolve methods dereference them unchecked.
// The logger and caches may stay null.
Context::Context(LoggerPtr logger, MemoryCachePtr memoryCache, DiskCachePtr diskCache, NativeCachePtr nativeCache,
                 std::shared_ptr<AwaiterTable> awaiters, std::shared_ptr<MapperTable> mappers, float requestTimeoutSeconds)
    : _logger(std::move(logger)), _memoryCache(std::move(memoryCache)), _diskCache(std::move(diskCache)),
      _nativeCache(std::move(nativeCache)), _awaiters(awaiters ? std::move(awaiters) : std::make_shared<AwaiterTable>()),
      _mappers(mappers ? std::move(mappers) : std::make_shared<MapperTable>()), _requestTimeoutSeconds(requestTimeoutSeconds)
{
}

// The returned reference is to the slot itself, so it shows the next context as soon as one is
// set. Copy the pointer to keep hold of a particular context.
const std::shared_ptr<Context>& Context::Instance() { return CurrentContext(); }
// A null pointer leaves no current context.
void Context::SetInstance(std::shared_ptr<Context> context) { CurrentContext() = std::move(context); }

std::shared_ptr<Context> Context::Instantiate(std::shared_ptr<Context> builtCtx)
{
    CurrentContext() = builtCtx;
    return builtCtx;
}

// The result points into the table. Adding other kinds does not move it, but registering the same
// kind again through a builder that shares this table changes the value it points to.
const Requests::Awaiters::AwaiterKind* Context::ResolveAwaiter(const Kind& requestType) const
{
    auto found = _awaiters->find(requestType);
    return found == _awaiters->end() ? nullptr : &found->second;
}

const Mappers::MapperKind* Context::ResolveMapper(const Kind& requestType) const
{
    auto found = _mappers->find(requestType);
    return found == _mappers->end() ? nullptr : &found->second;
}

// ---------------------------------------------------------------- builder

Context::Builder::Builder() : _awaiters(std::make_shared<AwaiterTable>()), _mappers(std::make_shared<MapperTable>()) {}

// The caches are shared with `context` but the tables are copied, so registrations on this builder
// do not reach the context it started from.
Context::Builder::Builder(const Context& context)
    : _logger(context._logger), _memoryCache(context._memoryCache), _diskCache(context._diskCache),
      _nativeCache(context._nativeCache), _requestTimeoutSeconds(context._requestTimeoutSeconds),
      _awaiters(std::make_shared<AwaiterTable>(*context._awaiters)), _mappers(std::make_shared<MapperTable>(*context._mappers))
{
}

// Unlike registrations, the logger, caches and time-out are copied into a context by Build, so
// calling these setters later does not change contexts already built.
Context::Builder& Context::Builder::WithLogger(LoggerPtr logger)
{
    _logger = std::move(logger);
    return *this;
}
Context::Builder& Context::Builder::WithMemoryCache(MemoryCachePtr memoryCache)
{
    _memoryCache = std::move(memoryCache);
    return *this;
}
Context::Builder& Context::Builder::WithDiskCache(DiskCachePtr diskCache)
{
    _diskCache = std::move(diskCache);
    return *this;
}
Context::Builder& Context::Builder::WithNativeCache(NativeCachePtr nativeCache)
{
    _nativeCache = std::move(nativeCache);
    return *this;
}
Context::Builder& Context::Builder::WithRequestTimeout(float seconds)
{
    _requestTimeoutSeconds = seconds;
    return *this;
}

Context::Builder& Context::Builder::WithAwaiter(const Kind& requestType, Requests::Awaiters::AwaiterKind awaiterType)
{
    _awaiters->insert_or_assign(requestType, std::move(awaiterType));
    return *this;
}

Context::Builder& Context::Builder::WithMapper(const Kind& requestType, Mappers::MapperKind mapperType)
{
    _mappers->insert_or_assign(requestType, std::move(mapperType));
    return *this;
}

std::shared_ptr<Context> Context::Builder::Build() const
{
    return std::make_shared<Context>(_logger, _memoryCache, _diskCache, _nativeCache, _awaiters, _mappers,
                                     _requestTimeoutSeconds);
}

std::shared_ptr<Context> Context::Builder::Instantiate() const { return Context::Instantiate(Build()); }

// Disposing comes before the pointers are dropped, while the caches can still be reached; either
// may be null. Other contexts built with the same caches keep pointers to the disposed objects.
// The current context is cleared whichever builder made it.
void Context::Builder::Destroy()
{
    _memoryCache.reset();
    if (_diskCache) _diskCache->Dispose();
    if (_nativeCache) _nativeCache->Dispose();
    _diskCache.reset();
    _nativeCache.reset();
    CurrentContext().reset();
}

// ---------------------------------------------------------------- default set-up

std::filesystem::path Context::DiskCachePath() { return engine::Application::PersistentDataPath() / "Httx" / "DiskCache"; }

std::filesystem::path Context::NativeCachePath()
{
    return engine::Application::PersistentDataPath() / "Httx" / "BundlesCache";
}

void Context::InitializeDefault(std::int32_t version, std::function<void()> onContextReady,
                                std::function<void(Builder&)> onBeforeInstantiate, std::int32_t inflateMultiplier)
{
    using namespace Requests;
    using namespace Requests::Awaiters;
    using Caches::Disk::DiskCache;
    using Caches::Disk::DiskCacheArgs;
    using Sources::NativeCache;
    using Sources::NativeCacheArgs;

    // The multiplier scales all three capacities: with 2, the disk cache gets 134217728 bytes, the
    // native cache 268435456 bytes and the memory cache 64 items.
    auto diskCache = std::make_shared<DiskCache>(
        DiskCacheArgs{DiskCachePath(), version, std::int64_t(inflateMultiplier) * DiskMaxSize, DiskCollectFrequency});
    auto nativeCache = std::make_shared<NativeCache>(
        NativeCacheArgs{NativeCachePath(), std::uint32_t(version), std::int64_t(inflateMultiplier) * NativeMaxSize});
    // The -1 turns off sweeps on Put, so an expired item stays until it is evicted from a full
    // cache or replaced under its key. A multiplier of 0 or less gives a capacity below 1, which
    // the cache raises to 1.
    auto memoryCache = std::make_shared<Caches::Memory::MemoryCache<std::any>>(
        inflateMultiplier * MemoryMaxSize, INT32_MAX, -1, &Context::ReleaseEvictedValue);

    // Capturing by value copies the shared pointers, which keeps the caches alive until the
    // callbacks have run after this method returns.
    diskCache->Initialize([=] {
        // A cache that failed to open is left out (logged by the cache); the context still comes up.
        auto openedDisk = diskCache->IsOpen() ? diskCache : nullptr;
        // Started from within the disk cache's callback, so the two caches open one after the
        // other and the builder below sees both results.
        nativeCache->Initialize([=] {
            auto openedNative = nativeCache->IsValid() ? nativeCache : nullptr;
            Builder builder;
            builder.WithLogger(std::make_shared<Loggers::KernDefaultLogger>("[Httx]"))
                .WithMemoryCache(memoryCache)
                .WithDiskCache(openedDisk)
                .WithNativeCache(openedNative);

            // The table keeps one awaiter for each request kind. Length is registered twice, so
            // the later std::int64_t entry is the one that remains; swapping the two lines would
            // change the result.
            builder.WithAwaiter<Executors::Head, KernWebRequestAwaiter<Open>>()
                .WithAwaiter<Types::Bundle, KernWebRequestAssetBundleAwaiter<Open>>()
                .WithAwaiter<Types::Bytes, KernWebRequestAwaiter<Open>>()
                .WithAwaiter<Types::File, KernWebRequestFileAwaiter>()
                .WithAwaiter<Types::Json<Open>, KernWebRequestAwaiter<Open>>()
                .WithAwaiter<Types::Json<>, KernWebRequestAwaiter<Open>>()
                .WithAwaiter<Types::Manifest, KernWebRequestAssetBundleAwaiter<Open>>()
                .WithAwaiter<Types::Resource, KernWebRequestAssetBundleAwaiter<Open>>()
                .WithAwaiter<Types::Text, KernWebRequestAwaiter<Open>>()
                .WithAwaiter<Types::Texture, KernWebRequestTextureAwaiter>()
                .WithAwaiter<Executors::Length, KernWebRequestAwaiter<std::int32_t>>()
                .WithAwaiter<Executors::Length, KernWebRequestAwaiter<std::int64_t>>()
                .WithAwaiter<Executors::ContentType, KernWebRequestAwaiter<std::string>>()
                .WithAwaiter<Types::Complete<std::int32_t>, CompleteAwaiter<std::int32_t>>()
                .WithAwaiter<Types::Complete<std::int64_t>, CompleteAwaiter<std::int64_t>>();

            // Bundle, File, Manifest, Resource, Texture and Complete get an awaiter above but no
            // mapper here, so ResolveMapper gives null for them unless the callback below
            // registers one.
            builder.WithMapper<Executors::Head, Mappers::HeadersMapper>()
                .WithMapper<Executors::Length, Mappers::ContentLengthMapper>()
                .WithMapper<Executors::ContentType, Mappers::ContentTypeMapper>()
                .WithMapper<Types::Bytes, Mappers::NopMapper<Open, Open>>()
                .WithMapper<Types::Json<Open>, Mappers::Utf8JsonUtilityMapper<Open, Open>>()
                .WithMapper<Types::Json<>, Mappers::Utf8JsonUtilityMapper<Open, Open>>()
                .WithMapper<Types::Text, Mappers::Utf8TextMapper>();

            // Runs after the defaults so that the caller's registrations replace them, and before
            // the context is built so that changed caches, logger or time-out still count. The
            // builder is local to this callback; a reference to it must not be kept.
            if (onBeforeInstantiate) onBeforeInstantiate(builder);
            // Comes before onContextReady so that Instance() already returns the new context
            // there. The return value can be dropped because the slot holds a reference.
            builder.Instantiate();
            if (onContextReady) onContextReady();
        });
    });
}

void Context::ClearDefault()
{
    // Beneath the data folder's handle: a link at a folder above a cache is never followed.
    engine::Files::RemoveAll(DiskCachePath(), "[Httx]");
    engine::Files::RemoveAll(NativeCachePath(), "[Httx]");
}

} // namespace Httx
