#pragma once
#include "engine/net/Cache.h"
#include "engine/net/Hash128.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One version of a named bundle.
struct CachedAssetBundle {
    std::string Name;
    Hash128 Hash;
};

// The bundle cache of the current engine: folders registered by the app, one of them current
// for writing. A bundle downloaded with a version or a hash is stored there (as
// <folder>/<bundle name>/<hash>/__data) and served from there the next time. The bundle name
// of a URL is its last path segment without query.
class BundleCache {
public:
    static constexpr int64_t DefaultMaximumAvailableStorageSpace = int64_t(4) << 30;

    // Registers a folder (created when missing); the registration of the same folder when it
    // is already registered. Invalid handle when the folder cannot be created.
    static Cache AddCache(const std::filesystem::path& path);
    static Cache GetCacheByPath(const std::filesystem::path& path);
    static Cache GetCacheAt(int index);
    static int CacheCount();
    static std::vector<std::string> GetAllCachePaths();
    // Unregisters (the files stay); the current cache for writing cannot be removed unless it
    // is the only one.
    static bool RemoveCache(Cache cache);
    // The cache new bundles go to; when none was registered, a default folder "BundleCache"
    // under the persistent data folder is registered on first use.
    static Cache CurrentCacheForWriting();
    static bool SetCurrentCacheForWriting(Cache cache);
    static bool Ready();

    // Whether the cache may recompress the bundles it stores (on by default, per engine);
    // video games switch it off before their bundles load. Bundles are stored as they arrived
    // either way, so for now this only carries the choice.
    static void SetCompressionEnabled(bool enabled);
    static bool CompressionEnabled();

    // Clears every registered cache.
    static bool ClearCache();
    static bool ClearCachedVersion(const std::string& bundleName, Hash128 hash);
    static bool ClearAllCachedVersions(const std::string& bundleName);
    static bool ClearOtherCachedVersions(const std::string& bundleName, Hash128 keep);
    static bool IsVersionCached(const std::string& urlOrName, Hash128 hash);
    static bool IsVersionCached(const CachedAssetBundle& bundle);
    static std::vector<Hash128> GetCachedVersions(const std::string& bundleName);

    // The bundle name a URL is cached under.
    static std::string BundleNameFromUrl(const std::string& url);
    // Where a cached version lies (searching every cache, marking it as used), if anywhere.
    static std::optional<std::filesystem::path> FindCachedFile(const std::string& bundleName, Hash128 hash);
    // Stores bytes as a version in the current cache (atomically), evicting within the limit;
    // the stored file, or nothing when it could not be written.
    static std::optional<std::filesystem::path> Store(const std::string& bundleName, Hash128 hash,
                                                      const std::vector<uint8_t>& bytes);
};

} // namespace engine
