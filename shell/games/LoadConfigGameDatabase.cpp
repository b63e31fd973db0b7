/*
 * Takes a game from a catalogue entry to a running scene. LoadGame turns the entry into a request;
 * Run makes the game's content whole in the local cache; LoadCatalogAndScene, SceneStep and
 * LoadScene then load the catalog, settle a cancel or a waiting request, and swap the scene in.
 * These steps share the loading, queued and loaded requests and the current catalog, so a path
 * that ends a load clears what it set before it raises its event. The steps are coroutines that
 * can outlive the object, so they hold a copy of the alive flag and test it after an await before
 * touching members again. UnloadActiveGame and ReloadActiveGameScene work on the scene handle that
 * a successful LoadScene leaves behind.
 */
#include "shell/games/LoadConfigGameDatabase.h"

#include "shell/accounts/ILocalStorageService.h"
#include "shell/catalogue/CatalogueText.h"
#include "shell/catalogue/DownloadsGamesData.h"
#include "shell/catalogue/FetchablesWrapper.h"
#include "shell/games/ICategoryService.h"
#include "shell/catalogue/IGamesDatabase.h"
#include "shell/games/ILocalGameCacheService.h"
#include "shell/scenes/IThemesService.h"
#include "shell/scenes/FetchableUtils.h"
#include "shell/scenes/ITransition.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/dialogs/NativeDialogUtils.h"
#include "shell/settings/AppSettings.h"

#include "apptoolkit/sound/BackgroundMusic.h"
#include "engine/async/Delay.h"
#include "engine/assets/AssetDelivery.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/ResourceLocation.h"
#include "engine/assets/ResourceLocator.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/net/BundleCache.h"
#include "engine/tween/Tweens.h"

#include <stdexcept>

namespace Velmora {

namespace gameloader {

// Searches on from behind the inserted text, so a replacement that itself contains the searched
// text is not replaced again. The searched text must not be empty, as an empty one is found at
// every position and the loop would not end.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The size query and the dependency download as awaitable steps; a failed query or download
// is an error, not a size of 0.
engine::Task<int64_t> DownloadSize(const std::string& key)
{
    // The callback holds its own copy of the source, which shares its state with the task returned
    // here, so the result still arrives after this function has returned.
    engine::TaskCompletionSource<int64_t> source;
    auto task = source.GetTask();
    FetchableUtils::GetDownloadSize(key, [source](int64_t size, const engine::AsyncOperationHandle<int64_t>& handle) mutable {
        if (handle.Status() == engine::AsyncOperationStatus::Succeeded) source.TrySetResult(size);
        else
            source.TrySetException(
                std::make_exception_ptr(std::runtime_error("the download size is unknown: " + handle.OperationException())));
    });
    return task;
}

// Turns the callback download into a task that carries no value: success completes it, and any
// other status makes the awaiting coroutine throw, which Run turns into a failed request.
engine::Task<> DownloadDependencies(const std::string& key, std::function<void(float)> progress)
{
    engine::TaskCompletionSource<> source;
    auto task = source.GetTask();
    FetchableUtils::DownloadAssetAsync(key, std::move(progress), [source](const engine::AsyncOperationHandleVoid& handle) mutable {
        if (handle.Status() == engine::AsyncOperationStatus::Succeeded) source.TrySetResult();
        else
            source.TrySetException(std::make_exception_ptr(
                std::runtime_error("the scene's content could not be downloaded: " + handle.OperationException())));
    });
    return task;
}

} // namespace gameloader

using namespace gameloader;

LoadConfigGameDatabase::LoadConfigGameDatabase(
    std::shared_ptr<IGamesDatabase> gamesDatabase, std::shared_ptr<ILocalStorageService> localStorageService,
    std::shared_ptr<AppSettings> appSettings, std::shared_ptr<IThemesService> themesService,
    std::shared_ptr<ILocalGameCacheService> localGameCacheService, std::shared_ptr<IInternetManager> internetManager,
    std::shared_ptr<ICategoryService> categoryService, std::shared_ptr<ITransition> sceneTransitionView,
    std::shared_ptr<ISceneLoader> sceneLoader, engine::di::Container& container, std::string emptySceneName)
    : _gamesDatabase(std::move(gamesDatabase)), _localStorageService(std::move(localStorageService)),
      _appSettings(std::move(appSettings)), _themesService(std::move(themesService)),
      _localGameCacheService(std::move(localGameCacheService)), _internetManager(std::move(internetManager)),
      _categoryService(std::move(categoryService)), _sceneTransitionView(std::move(sceneTransitionView)),
      _sceneLoader(std::move(sceneLoader)), _container(&container), _emptySceneName(std::move(emptySceneName))
{
}

// The flag goes down before the cancel, so a coroutine or callback that the cancel wakes already
// sees that the members are going away.
LoadConfigGameDatabase::~LoadConfigGameDatabase()
{
    *_alive = false;
    _cancellationTokenSource.Cancel();
}

void LoadConfigGameDatabase::Initialize()
{
    // A cancelled source stays cancelled, so a run after Dispose needs a new one; otherwise the
    // transitions would be given a token that is already cancelled.
    _cancellationTokenSource = engine::CancellationTokenSource();
    try {
        auto games = engine::Resources::Load<engine::TextAsset>("games");
        if (!games) engine::Log::Error("Failed to load games.json from resources!");
        else _gamesDatabase->LoadData(games->Text());
        // A second run (after development mode changes) must not add the handlers twice.
        _localGameCacheService->LoadingStarted().Remove(this, &LoadConfigGameDatabase::OnCacheLoadingStarted);
        _localGameCacheService->LoadingFinished().Remove(this, &LoadConfigGameDatabase::OnCacheLoadingFinished);
        _localGameCacheService->LoadingFailed().Remove(this, &LoadConfigGameDatabase::OnCacheLoadingFailed);
        _localGameCacheService->LoadingStarted().Add(this, &LoadConfigGameDatabase::OnCacheLoadingStarted);
        _localGameCacheService->LoadingFinished().Add(this, &LoadConfigGameDatabase::OnCacheLoadingFinished);
        _localGameCacheService->LoadingFailed().Add(this, &LoadConfigGameDatabase::OnCacheLoadingFailed);
        // Set last: an exception from parsing the list or from attaching the handlers leaves the
        // loader marked as not initialized.
        _isInitialized = true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[LoadConfigGameDatabase] ") + e.what());
    }
}

void LoadConfigGameDatabase::Dispose()
{
    _cancellationTokenSource.Cancel();
    _localGameCacheService->LoadingStarted().Remove(this, &LoadConfigGameDatabase::OnCacheLoadingStarted);
    _localGameCacheService->LoadingFinished().Remove(this, &LoadConfigGameDatabase::OnCacheLoadingFinished);
    _localGameCacheService->LoadingFailed().Remove(this, &LoadConfigGameDatabase::OnCacheLoadingFailed);
}

// Also runs for downloads that no request here asked for, such as those of PreLoadGame, so the
// loading flag can be up while there is no loading request.
void LoadConfigGameDatabase::OnCacheLoadingStarted(std::string gameId)
{
    _isGameLoading = true;
    _onStartDownload.Raise(gameId);
}

void LoadConfigGameDatabase::OnCacheLoadingFinished(std::string gameId)
{
    // The end of a cache download is not the end of a load. While Run still holds a request the
    // flag stays up, because the catalog and the scene are yet to come; after a plain preload no
    // request is held and it drops.
    _isGameLoading = bool(_loadingGame);
    _onComplete.Raise(gameId);
}

void LoadConfigGameDatabase::OnCacheLoadingFailed(std::string gameId)
{
    // As on success, a failed preload must not clear the flag of a request that is loading at the
    // same time.
    _isGameLoading = bool(_loadingGame);
    _onFailed.Raise(gameId);
}

// The result fills the "[platform]" part of catalog paths, so it has to match the folder names on
// the content server. Windows reads the Android content. A platform not listed gives an empty
// name, which turns "/a/[platform]/b" into "/a//b".
std::string LoadConfigGameDatabase::PlatformFolder()
{
    using engine::RuntimePlatform;
    switch (engine::Application::Platform()) {
    case RuntimePlatform::Android:
    case RuntimePlatform::WindowsPlayer:
        return "Android";
    case RuntimePlatform::IPhonePlayer:
        return "iOS";
    case RuntimePlatform::OSXPlayer:
        return "StandaloneOSX";
    case RuntimePlatform::LinuxPlayer:
        return "StandaloneLinux64";
    }
    return "";
}

std::optional<std::string> LoadConfigGameDatabase::LoadingGameId() const
{
    if (!_isGameLoading) return std::nullopt;
    // The waiting request comes before the running one, since it is the one that will be opened:
    // with A loading and B queued the answer is B. During a plain preload neither is set and the
    // answer is none, although the loading flag is up.
    if (_queuedGameToLoad) return _queuedGameToLoad->id;
    if (_loadingGame) return _loadingGame->id;
    return std::nullopt;
}

// True for the request being loaded and for a download running in the cache; a request that only
// waits in the queue does not count.
bool LoadConfigGameDatabase::IsLoadingGame(const GameData& gameData) const
{
    return (_loadingGame && _loadingGame->id == gameData.gameId) ||
           _localGameCacheService->IsLoadingGame(gameData.gameId);
}

// Brings the content into the cache and stops there: no catalog, no scene and no sub-category
// entry. Progress state and events come through the cache handlers attached in Initialize.
engine::Task<bool> LoadConfigGameDatabase::PreLoadGame(GameData gameData)
{
    auto download = _localGameCacheService->TryDownloadGameAsync(gameData.gameId);
    co_return co_await download;
}

// Returns true when the game's scene is open, but also at once when the request was only queued
// behind another. Exceptions are logged here and come back as false.
engine::Task<bool> LoadConfigGameDatabase::LoadGame(GameData gameData, bool useEmptyScene)
{
    const std::string platform = PlatformFolder();
    engine::AssetDelivery::ClearCachedPlaceholderValues();
    auto request = std::make_shared<Game>();
    request->id = gameData.gameId;
    request->cdnMechanics = gameData.CdnMechanicsGame();
    request->catalog = gameData.catalog;
    request->useEmptyScene = useEmptyScene;
    // The test setting swaps the whole request for the fake game, whatever entry was passed in.
    // This stands before the check for an empty path, so it also works for an entry without a
    // catalog.
    if (_appSettings->fakeFinishGame) {
        request->id = "fakes_1";
        request->cdnMechanics = "fakes";
        request->catalog = "/fakes/fakes_1/[platform]/fakes_1.json";
    }
    if (request->catalog.empty()) {
        engine::Log::Error("Game catalog path is empty! " + gameData.gameId);
        co_return false;
    }
    // On an iPhone "/fakes/fakes_1/[platform]/fakes_1.json" becomes
    // "/fakes/fakes_1/iOS/fakes_1.json". The server's address is put in front later, in
    // LoadCatalogAndScene.
    request->catalog = Replace(request->catalog, "[platform]", platform);
    // Read once and kept: the user may move to another sub-category during the load, and the entry
    // erased at the end must be the one inserted here.
    const SubCategoryIDs subCategory = _categoryService->CurrentSubCategory();
    if (_subcategoryGameLoading.contains(subCategory)) {
        engine::Log::Info("[LoadConfigGameDatabase] already loading some games in " + ToString(subCategory) +
                          " subCategory");
        co_return false;
    }
    engine::Log::Info("[LoadConfigGameDatabase] start loading: " + request->id + ". SubCategory: " + ToString(subCategory));
    _subcategoryGameLoading.insert(subCategory);
    auto alive = _alive;
    bool result = false;
    try {
        auto run = Run(request);
        result = co_await run;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[LoadConfigGameDatabase] ") + e.what());
    }
    // Reached after success, failure and exception alike, because the catch above swallows the
    // error; a sub-category left in the set would refuse every later load.
    if (*alive) _subcategoryGameLoading.erase(subCategory);
    co_return result;
}

// Safe to call twice or with no catalog loaded, since the pointer is cleared after the locator is
// unregistered.
void LoadConfigGameDatabase::RemoveCatalog()
{
    if (_catalog) engine::AssetDelivery::RemoveResourceLocator(_catalog);
    _catalog.reset();
}

// Ends the load completely: a request waiting in the queue is dropped too. The event comes last,
// so a handler that starts a new load finds no loading request and is not queued behind the failed
// one.
void LoadConfigGameDatabase::FailRequest(const std::shared_ptr<Game>& request, const std::string& why)
{
    engine::Log::Error("[LoadConfigGameDatabase] " + request->id + ": " + why);
    RemoveCatalog();
    _isGameLoading = false;
    _loadingGame.reset();
    _queuedGameToLoad.reset();
    _onFailed.Raise(request->id);
}

// One pass of a load. With incomplete content it downloads and then calls itself for a second look
// at the cache; with complete content it goes on to the catalog and the scene.
engine::Task<bool> LoadConfigGameDatabase::Run(std::shared_ptr<Game> request)
{
    auto alive = _alive;
    _cancelLoadingRequested = false;
    _isDownloading = false;
    _isGameLoading = true;
    // There is one waiting place and the newest request takes it. With A loading and B waiting, a
    // request for C raises the cancelled event for B and leaves C waiting; SceneStep starts it
    // when A gets there.
    if (_loadingGame) {
        if (_queuedGameToLoad) _onCanceled.Raise(_queuedGameToLoad->id);
        _queuedGameToLoad = request;
        engine::Log::Info("Game loading queued " + request->id);
        co_return true;
    }
    // From here until a path below clears it, this pointer sends other calls of Run to the queue.
    _loadingGame = request;
    _isDownloading = true;
    _onStartDownload.Raise(request->id);

    // Carries the message out of the catch block, so the state is cleaned up and the event raised
    // after the exception has been dealt with.
    std::string failure;
    try {
        const GameData& game = _gamesDatabase->GetGameData(Catalogue::ToLower(request->id));
        engine::BundleCache::SetCompressionEnabled(!game.IsVideos());
        // These two are global to the app and must name this game before its catalog and bundles
        // are loaded. The placeholder values are cleared after the change, so that none worked out
        // for the previous game is used again.
        PelloMi::FetchablesWrapper::GAME_ID = request->id;
        PelloMi::FetchablesWrapper::MECHANICS_GAME = request->cdnMechanics;
        engine::AssetDelivery::ClearCachedPlaceholderValues();

        if (!_localGameCacheService->IsAllFilesValid(request->id)) {
            // What is there is incomplete or damaged, so it is removed and the download starts
            // from nothing.
            _localGameCacheService->Delete(request->id);
            // The count lives in the request and survives the repeated passes. The first pass
            // finds 0 and downloads, the second finds 1 and downloads, and a third finds 2 and
            // gives up.
            if (request->downloads >= MaxDownloadsPerLoad) {
                // Downloaded whole and still unusable: a third download would end the same way.
                FailRequest(request, "its content was downloaded " + std::to_string(request->downloads) +
                                         " times and the cache still cannot open it; it is not downloaded again");
                co_return false;
            }
            if (!_internetManager->IsInternetWorking()) {
                Native::NativeDialogUtils::ShowNoInternetDialog(nullptr);
                _isGameLoading = false;
                _loadingGame.reset();
                co_return false;
            }
            // Counted before the download starts, so each attempt counts whatever its outcome.
            ++request->downloads;
            auto download = _localGameCacheService->TryDownloadGameAsync(request->id);
            // The scene's content comes down here, once: its tile shows how far, frame by frame.
            while (!download.IsCompleted()) {
                const float fraction = _localGameCacheService->DownloadProgress(request->id);
                // A negative fraction means there is no progress to show, so listeners are not
                // told.
                if (fraction >= 0) _onDownloadProgress.Raise(request->id, fraction);
                auto frame = engine::Tasks::NextFrame();
                co_await frame;
                if (!*alive) co_return false;
            }
            // The task is already complete here; awaiting it fetches the result, or rethrows the
            // download's exception into the catch below.
            const bool downloaded = co_await download;
            if (!*alive) co_return false;
            _isGameLoading = false;
            // Must be cleared before the next pass: with it still set, Run would queue the request
            // behind itself and nothing would ever load it. A different request waiting in the
            // queue is kept and gets its turn in SceneStep.
            _loadingGame.reset();
            if (!downloaded) {
                engine::Log::Error("Failed to download game: " + request->id);
                co_return false;
            }
            // A cancel asked while the content came down ends the load here, as it would at the
            // scene step: the second pass would clear it, and nothing else comes down to stop.
            if (_cancelLoadingRequested) {
                _cancelLoadingRequested = false;
                _queuedGameToLoad.reset();
                _onFailed.Raise(request->id);
                co_return false;
            }
            auto again = Run(request);
            co_return co_await again;
        }
        // Awaited inside the try, so an exception thrown in the catalog, download or scene steps
        // ends in the catch below and becomes a failed request.
        auto load = LoadCatalogAndScene(request);
        co_return co_await load;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // After the object is gone there is no state to reset and nobody to tell, so the error is
    // dropped.
    if (*alive) FailRequest(request, failure);
    co_return false;
}

// Expects the content cache to be complete. Problems with the catalog, the download or the scene
// key are thrown, not returned, and Run reports them; false means the load ended without an
// exception.
engine::Task<bool> LoadConfigGameDatabase::LoadCatalogAndScene(std::shared_ptr<Game> request)
{
    auto alive = _alive;
    const std::string address = _appSettings->CdnUrl() + request->catalog;
    auto catalogLoad = engine::AssetDelivery::LoadContentCatalogAsync(address);
    co_await catalogLoad;
    if (!*alive) co_return false;
    if (catalogLoad.Status() != engine::AsyncOperationStatus::Succeeded || !catalogLoad.Result()) {
        // The text is copied out before the release, as the handle must not be asked for anything
        // afterwards.
        std::string error = catalogLoad.OperationException();
        engine::AssetDelivery::Release(catalogLoad);
        throw std::runtime_error("the catalog " + address + " could not be loaded: " + error);
    }
    // The shared pointer keeps the catalog after its handle is released. It has to be set before
    // the downloads record is updated, which searches the catalog's locations.
    _catalog = catalogLoad.Result();
    engine::AssetDelivery::Release(catalogLoad);

    // The first key that contains "Main.kern" is taken; "Main" stands when there is none. The key
    // is a member because ReloadActiveGameScene needs it again.
    _gameSceneKey = "Main";
    for (const auto& key : _catalog->Keys())
        if (key.find("Main.kern") != std::string::npos) {
            _gameSceneKey = key;
            break;
        }
    auto record = UpdateDownloadsRecord(_gamesDatabase->GetGameData(Catalogue::ToLower(request->id)));
    co_await record;
    if (!*alive) co_return false;
    engine::Log::Info(address);

    auto size = DownloadSize(_gameSceneKey);
    const int64_t bytes = co_await size;
    if (!*alive) co_return false;
    // A size of 0 means everything the scene needs is already on the device, so no download starts
    // and no progress is raised.
    if (bytes > 0) {
        const std::string id = request->id;
        // The callback may come after the object is destroyed, so it checks the flag first, and it
        // holds its own copy of the id.
        auto download = DownloadDependencies(_gameSceneKey, [this, alive, id](float progress) {
            if (*alive) _onDownloadProgress.Raise(id, progress);
        });
        co_await download;
        if (!*alive) co_return false;
        _isDownloading = false;
        engine::Log::Info("DownloadAssetAsync");
    }
    std::vector<std::shared_ptr<engine::ResourceLocation>> locations;
    // The key found above is only a way to look the scene up; the scene loader is given the
    // primary key of its first location.
    if (!_catalog->Locate(_gameSceneKey, locations) || locations.empty())
        throw std::runtime_error("the catalog has no scene " + _gameSceneKey);
    auto scene = SceneStep(request, locations.front()->PrimaryKey);
    co_return co_await scene;
}

// The last point where a load can still be given up cheaply: nothing covers the screen yet and the
// old scene is still open. A cancel is tested first and also drops the waiting request, so
// cancelling does not start the next game.
engine::Task<bool> LoadConfigGameDatabase::SceneStep(std::shared_ptr<Game> request, std::string primaryKey)
{
    auto alive = _alive;
    if (_cancelLoadingRequested) {
        _loadingGame.reset();
        _queuedGameToLoad.reset();
        _isGameLoading = false;
        RemoveCatalog();
        _onFailed.Raise(request->id);
        co_return false;
    }
    if (_queuedGameToLoad) {
        // The running request gives way to the waiting one, though its content stays in the cache.
        // The state is cleared before the new run, which would otherwise queue the request again.
        auto next = _queuedGameToLoad;
        next->useEmptyScene = request->useEmptyScene;
        _loadingGame.reset();
        _queuedGameToLoad.reset();
        _isGameLoading = false;
        RemoveCatalog();
        // The lambda takes parameters and captures nothing on purpose. Captures would live in the
        // lambda object, which is gone at the end of this statement, while parameters are copied
        // into the coroutine's own frame and last until it finishes.
        [](LoadConfigGameDatabase* self, std::shared_ptr<bool> life, std::shared_ptr<Game> waiting) -> engine::Task<> {
            auto run = self->Run(waiting);
            co_await run;
            (void)life;
        }(this, alive, next)
            .Forget();
        // The first caller gets false, as its game was not opened; the outcome of the waiting one
        // is reported through the events.
        co_return false;
    }
    // The screen has to be covered before LoadScene starts, so the canvas and the swap of scenes
    // are not seen. Whoever ends the load from here on must see that the cover goes away again.
    auto show = _sceneTransitionView->Show(_cancellationTokenSource.Token(), -1.0f);
    co_await show;
    if (!*alive) co_return false;
    auto load = LoadScene(request, primaryKey);
    co_return co_await load;
}

namespace {

// Searches the whole subtree, depth first, and stops at the first hit. The transform is itself in
// the component list, so it is left out by its address; otherwise every object would count.
bool HoldsAComponentBelow(const engine::Transform& transform)
{
    for (const auto& component : transform.GetSceneObject()->Components())
        if (component.get() != &transform) return true;
    for (const auto* child : transform.Children())
        if (HoldsAComponentBelow(*child)) return true;
    return false;
}

} // namespace

// Whether any object of the game's scene carries a component (beyond its transform): a scene of
// bare objects, or of none, runs nothing.
bool LoadConfigGameDatabase::HoldsAGame(const engine::Scene& scene)
{
    for (auto* root : scene.GetRootSceneObjects())
        if (HoldsAComponentBelow(*root->GetTransform())) return true;
    return false;
}

// The canvas is opened before the scene, and a missing canvas is logged without stopping the load.
// Success records the handle and the request for unloading and reloading; failure takes the
// canvas, the catalog and the music change back.
engine::Task<bool> LoadConfigGameDatabase::LoadScene(std::shared_ptr<Game> request, std::string primaryKey)
{
    auto alive = _alive;
    _isGameSceneLoading = true;
    _onGameSceneStartLoading.Raise(request->id);
    if (auto blueprint = engine::Resources::Load<engine::Prefab>(CanvasResource)) {
        engine::SceneObject* canvas = blueprint->Instantiate();
        if (canvas) {
            canvas->SetName(CanvasResource);
            // An object made from a prefab does not come from the container, so its components get
            // their dependencies here.
            _container->InjectSceneObject(canvas);
            _canvas = engine::Ref<engine::SceneObject>(canvas);
        }
    } else {
        engine::Log::Error(std::string("[LoadConfigGameDatabase] the resource ") + CanvasResource + " is missing");
    }
    KernUtils::SoundManager::Audio::BackgroundMusic::PauseAllBackgroundMusics();
    // Noted only when no game is open. If one game follows another, the active scene is the first
    // game's, and storing it would lose the way back to the menu.
    if (!_loadedGame)
        if (auto* active = engine::SceneManager::GetActiveScene()) _sceneBeforeGame = active->Name();
    auto sceneLoad = _sceneLoader->LoadFetchablesSceneAsync(primaryKey);
    SceneHandle handle = co_await sceneLoad;
    if (!*alive) co_return false;
    _isGameSceneLoading = false;
    _onGameSceneFinishedLoading.Raise(request->id);
    const bool ok = handle.IsValid() && handle.Status() == engine::AsyncOperationStatus::Succeeded;
    if (ok) {
        _isGameLoading = false;
        _loadedSceneHandle = handle;
        // Recorded before the event is raised, so a handler that asks whether a game is loaded
        // gets true.
        _loadedGame = request;
        _loadingGame.reset();
        _onComplete.Raise(request->id);
        // Emptied first, so a scene without a root object named "Main Camera" does not leave the
        // camera of an earlier game here. Only root objects are searched.
        _sceneActiveCamera = {};
        if (auto* scene = handle.Result().GetScene()) {
            for (auto* root : scene->GetRootSceneObjects())
                if (root->Name() == "Main Camera") {
                    _sceneActiveCamera = engine::Ref<engine::SceneObject>(root);
                    break;
                }
            // A scene without one component (its objects emptied, or none left) has nothing to
            // play: the canvas takes the child back at once.
            if (!HoldsAGame(*scene))
                engine::ContentFaults::Report(scene, "the scene \"" + scene->Name() + "\"", "objects",
                                              "no object holds a component: nothing to play");
        }
        co_return true;
    }
    if (handle.Status() == engine::AsyncOperationStatus::Failed) engine::Log::Error(handle.OperationException());
    _loadingGame.reset();
    _isGameLoading = false;
    // Nothing is left half open: no canvas over the menu, the menu back with its music.
    if (auto* canvas = _canvas.Get()) engine::Object::Destroy(canvas);
    _canvas = {};
    RemoveCatalog();
    // Raised before the previous scene is back, so handlers run while the screen is still covered.
    _onFailed.Raise(request->id);
    auto back = _sceneLoader->LoadPreviousSceneAsync();
    const bool reopened = co_await back;
    if (!*alive) co_return false;
    // Without a previous scene nothing uncovers the screen the load covered.
    if (!reopened) _sceneTransitionView->Hide(_cancellationTokenSource.Token(), -1.0f).Forget();
    KernUtils::SoundManager::Audio::BackgroundMusic::PlayMainMenuBackgroundMusic(_themesService->BgMelodyResourcesPath());
    co_return false;
}

// Reads the stored record, adds the bundle names for a video game and writes it back; for other
// games it is written back unchanged. The catalog must be set before the call.
engine::Task<> LoadConfigGameDatabase::UpdateDownloadsRecord(GameData game)
{
    auto read = _localStorageService->GetItem<DownloadsGamesData>(DownloadsGamesData::StorageKey, DownloadsGamesData{});
    DownloadsGamesData record = co_await read;
    if (game.IsVideos()) {
        std::string bundleNameGame, bundleNameCommon;
        for (const auto& [key, locations] : _catalog->Locations()) {
            if (locations.empty() || !locations.front()) continue;
            const auto& first = locations.front();
            // For a game id "cats_1" the key has to be exactly "cats_1_scenes_all.bundle", while
            // the shared bundle is any key containing "common_". If several match, the last one
            // seen is kept.
            if (key == game.gameId + "_scenes_all.bundle" && first->Data) bundleNameGame = first->Data->BundleName;
            if (key.find("common_") != std::string::npos && first->Data) bundleNameCommon = first->Data->BundleName;
        }
        // An entry is written only with both names present; with one missing, an older entry for
        // the game stays as it was.
        if (!bundleNameGame.empty() && !bundleNameCommon.empty())
            record.data[game.gameId] = DownloadsGamesInfo{bundleNameGame, bundleNameCommon};
    }
    auto write = _localStorageService->SetItem(DownloadsGamesData::StorageKey, record);
    co_await write;
}

// The order matters: the scene goes first, then the catalog it was loaded from, then the earlier
// scene and its music return.
engine::Task<> LoadConfigGameDatabase::UnloadActiveGame()
{
    if (!_loadedGame) {
        engine::Log::Info("No active game to unload");
        co_return;
    }
    auto alive = _alive;
    auto unload = _sceneLoader->UnloadFetchablesSceneAsync(_loadedSceneHandle, true);
    co_await unload;
    if (!*alive) co_return;
    RemoveCatalog();
    auto back = _sceneLoader->LoadPreviousSceneAsync();
    const bool previous = co_await back;
    if (!*alive) co_return;
    // The previous scene counts as missing when the app was started straight into a named scene;
    // the name noted in LoadScene then leads back.
    if (!previous && !_sceneBeforeGame.empty()) {
        // Without this the cover of the unload would stay over an empty screen for good.
        engine::Log::Info("[LoadConfigGameDatabase] no previous app scene; back to " + _sceneBeforeGame);
        auto byName = _sceneLoader->LoadWithTransitionAsync(_sceneBeforeGame);
        co_await byName;
        if (!*alive) co_return;
    }
    KernUtils::SoundManager::Audio::BackgroundMusic::PlayMainMenuBackgroundMusic(_themesService->BgMelodyResourcesPath());
    // Cleared at the end, so the game counts as loaded until the way back is complete.
    _loadedGame.reset();
    _loadedSceneHandle = {};
}

// Restarts the open game without a new download or catalog, from the key and the handle that the
// load left behind, so it needs a game that was loaded before.
engine::Task<bool> LoadConfigGameDatabase::ReloadActiveGameScene()
{
    auto alive = _alive;
    if (auto* camera = _sceneActiveCamera.Get()) camera->SetActive(true);
    // Tweens of the game's objects would outlive the scene they move.
    if (engine::Tweens::TotalActiveTweens() > 0)
        if (auto* scene = engine::SceneManager::GetSceneByName("Main"))
            for (auto* root : scene->GetRootSceneObjects())
                for (auto* component : root->GetComponentsInChildren<engine::Component>(true)) {
                    // A tween can be bound to the object or to one of its components, so both are
                    // ended as targets.
                    engine::Tweens::KillTarget(component->GetSceneObject());
                    engine::Tweens::KillTarget(component);
                }
    auto reload = _sceneLoader->ReloadFetchablesSceneAsync(_gameSceneKey, _loadedSceneHandle, true);
    SceneHandle handle = co_await reload;
    if (!*alive) co_return false;
    if (handle.IsValid() && handle.Status() == engine::AsyncOperationStatus::Succeeded) {
        // The reload gives a new handle, and a later unload or reload must use that one. After a
        // failure the old handle is kept and the caller gets false.
        _loadedSceneHandle = handle;
        if (auto* camera = _sceneActiveCamera.Get()) camera->SetActive(false);
        co_return true;
    }
    engine::Log::Error("Failed to reload game scene!");
    co_return false;
}

} // namespace Velmora
