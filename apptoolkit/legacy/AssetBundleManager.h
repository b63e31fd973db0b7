#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/net/Hash128.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetBundle;
class WebRequest;
} // namespace engine

namespace KernUtils {

// Legacy content delivery as engine bundles from the content server: the address for this
// app, platform and build; the bundle cache in the persistent data folder; cached bundles
// dropped when their checksum changed on the server; one bundle downloaded or loaded at a time.
class AssetBundleManager : public engine::Behaviour {
public:
    static constexpr const char* ChecksumFileName = "checksum.json";
    static constexpr const char* BundleSuffix = ".bundle";
    static constexpr const char* CacheKeySuffix = "-scene";
    // The content server's base address, ending in "/".
    static constexpr const char* DefaultBaseUrl = "https://content.velmora.app/";
    // The one version under which an unversioned bundle is kept in the cache.
    static constexpr engine::Hash128 UnversionedHash = engine::Hash128::FromVersion(1);

    // One entry of the checksum list.
    struct Data {
        std::string name;
        std::string crc;
        Data() = default;
        Data(std::string n, std::string c) : name(std::move(n)), crc(std::move(c)) {}
        bool operator==(const Data&) const = default;
    };

    using ProgressCallback = std::function<void(float)>;
    using BundleCallback = std::function<void(std::shared_ptr<engine::AssetBundle>)>;
    using DownloadCallback = std::function<void(std::shared_ptr<engine::AssetBundle>, bool isCached)>;
    using FailCallback = std::function<void()>;

    static inline std::shared_ptr<engine::AssetBundle> activeAssetBundle;
    // The name the active bundle was asked for by (the engine names a cached bundle by its key).
    static inline std::string activeAssetBundleName;
    // The content server's base; `url` is composed from it at each start of a component.
    static inline std::string baseUrl = DefaultBaseUrl;
    // The server address for this app, platform and build (the base until a component starts).
    static inline std::string url = DefaultBaseUrl;

    std::string testBuildNumber = "820";
    std::string testPlatform = "ios";

    // Loads a bundle packed with the app (name lower-cased).
    static engine::Routine LoadAssetBundle(std::string nameOfAssetBundle, BundleCallback onCompleteLoad,
                                           FailCallback OnLoadFailed);
    // Downloads a bundle from the server, or takes it from the cache.
    static engine::Routine DownloadBundle(std::string nameOfAssetBundle, ProgressCallback showProgress,
                                          DownloadCallback onCompleteLoad, FailCallback OnLoadFailed);
    static bool IsBundleDownloaded(const std::string& nameOfAssetBundle);

    // The checksum list of a "checksum.json" text; false when the text is no such list.
    static bool ParseChecksums(const std::string& text, std::vector<Data>& out);
    // The platform folder and build number of this run.
    std::string PlatformFolder() const;
    std::string BuildNumber() const;

    void AddCacheAtPath(const std::filesystem::path& path);
    engine::Routine CheckForChanges();
    void OnRequestCompleted(const engine::WebRequest& request);
    // The check started at start is still running.
    bool IsCheckingForChanges() const { return _checkForChanges.IsRunning(); }

    const char* TypeName() const override { return "AssetBundleManager"; }
    template <class V>
    void Fields(V& v)
    {
        v("testBuildNumber", testBuildNumber)("testPlatform", testPlatform);
    }

protected:
    void Start() override;

private:
    engine::RoutineHandle _checkForChanges;
};

} // namespace KernUtils
