#pragma once
#include "shell/catalogue/GameData.h"
#include "shell/games/IGameLoader.h"
#include "shell/catalogue/MenuIds.h"
#include "shell/scenes/ISceneLoader.h"

#include "engine/async/CancellationToken.h"
#include "engine/core/Ref.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

#include <memory>
#include <set>
#include <string>

class AppSettings;

namespace engine {
class ResourceLocator;
class Scene;
class SceneObject;
namespace di {
class Container;
}
} // namespace engine

namespace Velmora {

class ICategoryService;
class IGamesDatabase;
class IInternetManager;
class ILocalGameCacheService;
class ILocalStorageService;
class IThemesService;
class ITransition;

// The app's game loader: reads the games list into the catalogue at start; for one game at a
// time makes its content complete in the local cache, loads its catalog from the content
// server, downloads what its scene needs, opens the in-game canvas and swaps the game's scene
// in. One request loads, one waits; one load per menu sub-category through LoadGame.
class LoadConfigGameDatabase final : public IGameLoader, public engine::di::IInitializable, public engine::IDisposable {
public:
    using Dependencies = engine::di::Deps<IGamesDatabase, ILocalStorageService, AppSettings, IThemesService,
                                          ILocalGameCacheService, IInternetManager, ICategoryService, ITransition,
                                          ISceneLoader, engine::di::Container>;
    using Interfaces = engine::di::Contracts<IGameLoader, engine::di::IInitializable, engine::IDisposable>;

    // One load request; requests are told apart as records, not by game id.
    struct Game {
        std::string id;
        std::string cdnMechanics;
        std::string catalog;
        bool useEmptyScene = false;
        // Downloads of the game's content made for this request: one that still leaves the
        // cache incomplete is not repeated without end.
        int downloads = 0;
    };
    // Downloads of one request's content before the load gives up on it.
    static constexpr int MaxDownloadsPerLoad = 2;

    static constexpr const char* CanvasResource = "CanvasGames";

    LoadConfigGameDatabase(std::shared_ptr<IGamesDatabase> gamesDatabase,
                           std::shared_ptr<ILocalStorageService> localStorageService,
                           std::shared_ptr<AppSettings> appSettings, std::shared_ptr<IThemesService> themesService,
                           std::shared_ptr<ILocalGameCacheService> localGameCacheService,
                           std::shared_ptr<IInternetManager> internetManager,
                           std::shared_ptr<ICategoryService> categoryService,
                           std::shared_ptr<ITransition> sceneTransitionView, std::shared_ptr<ISceneLoader> sceneLoader,
                           engine::di::Container& container, std::string emptySceneName);
    ~LoadConfigGameDatabase() override;

    engine::EventAccessor<std::string, float> OnDownloadProgress() override { return engine::EventAccessor(_onDownloadProgress); }
    engine::EventAccessor<std::string> OnComplete() override { return engine::EventAccessor(_onComplete); }
    engine::EventAccessor<std::string> OnStartDownload() override { return engine::EventAccessor(_onStartDownload); }
    engine::EventAccessor<std::string> OnFailed() override { return engine::EventAccessor(_onFailed); }
    engine::EventAccessor<std::string> OnCanceled() override { return engine::EventAccessor(_onCanceled); }
    engine::EventAccessor<std::string> OnGameSceneStartLoading() override
    {
        return engine::EventAccessor(_onGameSceneStartLoading);
    }
    engine::EventAccessor<std::string> OnGameSceneFinishedLoading() override
    {
        return engine::EventAccessor(_onGameSceneFinishedLoading);
    }
    bool IsInitialized() const override { return _isInitialized; }
    bool IsGameLoading() const override { return _isGameLoading; }
    bool IsGameSceneLoading() const override { return _isGameSceneLoading; }
    bool IsGameLoaded() const override { return bool(_loadedGame); }
    bool IsDownloading() const override { return _isDownloading; }
    std::optional<std::string> LoadingGameId() const override;
    engine::Task<bool> PreLoadGame(GameData gameData) override;
    engine::Task<bool> LoadGame(GameData gameData, bool useEmptyScene) override;
    void CancelLoading() override { _cancelLoadingRequested = true; }
    bool IsLoadingGame(const GameData& gameData) const override;
    engine::Task<> UnloadActiveGame() override;
    engine::Task<bool> ReloadActiveGameScene() override;

    void Initialize() override;
    void Dispose() override;

    // "Android", "iOS", "StandaloneOSX", "StandaloneLinux64" or "" for the running platform.
    static std::string PlatformFolder();
    const std::string& GameSceneKey() const { return _gameSceneKey; }
    const SceneHandle& LoadedSceneHandle() const { return _loadedSceneHandle; }

private:
    engine::Task<bool> Run(std::shared_ptr<Game> request);
    engine::Task<bool> LoadCatalogAndScene(std::shared_ptr<Game> request);
    engine::Task<bool> SceneStep(std::shared_ptr<Game> request, std::string primaryKey);
    engine::Task<bool> LoadScene(std::shared_ptr<Game> request, std::string primaryKey);
    static bool HoldsAGame(const engine::Scene& scene);
    void FailRequest(const std::shared_ptr<Game>& request, const std::string& why);
    void RemoveCatalog();
    engine::Task<> UpdateDownloadsRecord(GameData game);
    void OnCacheLoadingStarted(std::string gameId);
    void OnCacheLoadingFinished(std::string gameId);
    void OnCacheLoadingFailed(std::string gameId);

    engine::Event<std::string, float> _onDownloadProgress;
    engine::Event<std::string> _onComplete;
    engine::Event<std::string> _onStartDownload;
    engine::Event<std::string> _onFailed;
    engine::Event<std::string> _onCanceled;
    engine::Event<std::string> _onGameSceneStartLoading;
    engine::Event<std::string> _onGameSceneFinishedLoading;
    engine::Ref<engine::SceneObject> _sceneActiveCamera;
    std::string _gameSceneKey;
    // The scene the game replaced, for going back to when the scene loader knows no previous
    // app scene (one opened by name, as a start scene given at launch is).
    std::string _sceneBeforeGame;
    SceneHandle _loadedSceneHandle;
    std::shared_ptr<engine::ResourceLocator> _catalog;
    std::shared_ptr<Game> _loadingGame;
    std::shared_ptr<Game> _loadedGame;
    std::shared_ptr<Game> _queuedGameToLoad;
    bool _cancelLoadingRequested = false;
    std::shared_ptr<IGamesDatabase> _gamesDatabase;
    std::shared_ptr<ILocalStorageService> _localStorageService;
    std::shared_ptr<AppSettings> _appSettings;
    std::shared_ptr<IThemesService> _themesService;
    std::shared_ptr<ILocalGameCacheService> _localGameCacheService;
    std::shared_ptr<IInternetManager> _internetManager;
    std::shared_ptr<ICategoryService> _categoryService;
    std::shared_ptr<ITransition> _sceneTransitionView;
    std::shared_ptr<ISceneLoader> _sceneLoader;
    engine::di::Container* _container;
    // The scene set up to stand between games. Every game scene replaces the open scenes in one
    // load, so nothing opens it; it is kept for the settings that name it.
    std::string _emptySceneName;
    engine::CancellationTokenSource _cancellationTokenSource;
    engine::Ref<engine::SceneObject> _canvas;
    bool _isGameSceneLoading = false;
    bool _isInitialized = false;
    bool _isDownloading = false;
    bool _isGameLoading = false;
    std::set<SubCategoryIDs> _subcategoryGameLoading;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Velmora
