#pragma once
#include "shell/catalogue/FetchablesWrapper.h"
#include "shell/catalogue/GameData.h"
#include "shell/games/ILocalGameCacheService.h"
#include "shell/games/LoadFileResult.h"

#include "engine/async/CancellationToken.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

class AppSettings;

namespace engine {
class WebRequest;
}

namespace PelloMi::Utils::Environment {
class IPlatformsService;
class IStorageService;
} // namespace PelloMi::Utils::Environment

namespace Velmora {
class IGamesDatabase;
class IGamesIconsDataBase;
class IInternetManager;
} // namespace Velmora

namespace Velmora::GameLoader {

// Mirrors a game's content catalog and bundles from the content server into
// "LocalGamesCache" under the persistent data folder, keeping their server paths below it.
// Bundle addresses outside the content base, or whose files would land outside the cache
// folder, fail the download.
class LocalGameCacheService final : public ILocalGameCacheService, public engine::IDisposable {
public:
    // Without a bound platform or storage service the build's own (Android, this disk) serve.
    using Dependencies =
        engine::di::Deps<AppSettings, IGamesDatabase, IInternetManager,
                         engine::di::Optional<PelloMi::Utils::Environment::IPlatformsService>,
                         engine::di::Optional<PelloMi::Utils::Environment::IStorageService>, IGamesIconsDataBase>;
    using Interfaces = engine::di::Contracts<ILocalGameCacheService, engine::IDisposable>;

    static constexpr const char* CacheFolderName = PelloMi::FetchablesWrapper::LocalCacheFolder;
    static constexpr const char* BaseUrlPlaceholder = "{PelloMi.FetchablesWrapper.BASE_URL}";
    static constexpr const char* MechanicsGamePlaceholder = "{PelloMi.FetchablesWrapper.MECHANICS_GAME}";
    static constexpr const char* GameIdPlaceholder = "{PelloMi.FetchablesWrapper.GAME_ID}";
    static constexpr const char* BaseLocalUrlPlaceholder = "{PelloMi.FetchablesWrapper.BASE_LOCAL_URL}";

    LocalGameCacheService(std::shared_ptr<AppSettings> appSettings, std::shared_ptr<IGamesDatabase> gamesDatabase,
                          std::shared_ptr<IInternetManager> internetManager,
                          std::shared_ptr<PelloMi::Utils::Environment::IPlatformsService> platformsService,
                          std::shared_ptr<PelloMi::Utils::Environment::IStorageService> storageService,
                          std::shared_ptr<IGamesIconsDataBase> gamesIconsDataBase);
    ~LocalGameCacheService() override;

    engine::EventAccessor<std::string> LoadingStarted() override { return engine::EventAccessor<std::string>(_loadingStarted); }
    engine::EventAccessor<std::string> LoadingFinished() override
    {
        return engine::EventAccessor<std::string>(_loadingFinished);
    }
    engine::EventAccessor<std::string> LoadingFailed() override { return engine::EventAccessor<std::string>(_loadingFailed); }
    bool IsLoading() const override { return _isLoading; }
    const std::string& LocalCachePath() const override { return _localCachePath; }
    engine::Task<bool> TryUpdateGameAsync(std::string gameId) override;
    engine::Task<bool> TryDownloadGameAsync(std::string gameId) override;
    bool IsLoadingGame(const std::string& gameId) const override { return _loadingGames.contains(gameId); }
    void Delete(const std::string& gameId) override;
    bool IsAllFilesValid(const std::string& gameId) override;
    float DownloadProgress(const std::string& gameId) const override;
    bool LastFailureUnreachable(const std::string& gameId) const override { return _unreachable.contains(gameId); }
    void Dispose() override;

    // Where the game's catalog lies below `root` (the cache root or the content base).
    std::string GetCatalogPath(const GameData& gameData, const std::string& root) const;
    bool IsHaveLocalCache(const GameData& gameData) const;
    const std::string& GetPlatformKey() const;
    engine::Task<bool> IsUpdateRequired(std::string localCatalogPath);
    engine::Task<LoadFileResult> LoadFile(std::string url);
    // A bundle's address on the content server and its file in the cache, for one catalog
    // entry; none for an entry that leads outside either.
    std::optional<std::pair<std::string, std::filesystem::path>> BundleAddress(const GameData& gameData,
                                                                               const std::string& internalId) const;

private:
    // The bundles of one game's download: how many there are, how many are in, the one coming.
    struct BundleProgress {
        int count = 0;
        int done = 0;
        std::shared_ptr<engine::WebRequest> current;
    };

    // Bundle fetches take no cancellation: one that runs at Dispose runs to its end.
    engine::Task<bool> DownloadGameBundles(GameData gameData, std::string catalogJson);
    engine::Task<bool> DownloadBundle(std::string url, std::filesystem::path localPath,
                                      std::shared_ptr<BundleProgress> progress = nullptr);
    engine::Task<bool> DownloadFile(std::string url, std::filesystem::path destinationPath,
                                    engine::CancellationToken token, bool downloadHash);
    engine::Task<bool> RunDownload(GameData gameData, engine::CancellationToken token);
    // The catalog as the cache keeps it: the server's document with its placeholders filled
    // (the cache root, the game's folder word and id); throws on text that is no catalog.
    std::string StoredCatalog(const std::string& catalogJson, const GameData& game) const;
    void AddLoadingGame(const std::string& gameId, engine::CancellationTokenSource tokenSource);
    void RemoveLoadingGame(const std::string& gameId);
    const GameData* FindGame(const std::string& gameId) const;
    // The cache file for a content-server address under the base, if it stays in the cache.
    std::optional<std::filesystem::path> LocalPathOf(const std::string& address) const;

    engine::Event<std::string> _loadingStarted;
    engine::Event<std::string> _loadingFinished;
    engine::Event<std::string> _loadingFailed;
    bool _isLoading = false;
    std::string _localCachePath;
    std::shared_ptr<AppSettings> _appSettings;
    std::shared_ptr<IGamesDatabase> _gamesDatabase;
    std::shared_ptr<IInternetManager> _internetManager;
    std::shared_ptr<PelloMi::Utils::Environment::IPlatformsService> _platformsService;
    std::shared_ptr<PelloMi::Utils::Environment::IStorageService> _storageService;
    std::shared_ptr<IGamesIconsDataBase> _gamesIconsDataBase;
    std::map<std::string, engine::CancellationTokenSource> _loadingGames;
    std::map<std::string, std::shared_ptr<BundleProgress>> _bundleProgress;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // Requests that found no server (connection errors), and the games whose latest download
    // ended with one.
    int _connectionErrors = 0;
    std::set<std::string> _unreachable;
};

} // namespace Velmora::GameLoader
