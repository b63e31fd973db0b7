#include "shell/games/GamesIconsDatabase.h"
#include "shell/games/GamesService.h"
#include "shell/games/LoadConfigGameDatabase.h"
#include "shell/games/LocalGameCacheService.h"
#include "shell/games/tests/CanvasTestSupport.h"
#include "shell/games/tests/GamesTestSupport.h"
#include "shell/games/UserProgressService.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/catalogue/PackedData.h"
#include "shell/ingame/UICanvasGame.h"
#include "shell/startup/RegisterShell.h"
#include "protocol/GameEventManager.h"
#include "engine/media/AnimModule.h"
#include "engine/core/BackgroundWrites.h"
#include "engine/core/Resources.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/media/UiModule.h"
#include "shell/tests/TestThemes.h"

#include "shell/accounts/LocalStorageService.h"
#include "shell/accounts/IApiGamesService.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/catalogue/DownloadsGamesData.h"
#include "shell/catalogue/FetchablesWrapper.h"
#include "shell/games/ICategoryService.h"
#include "shell/scenes/ITransition.h"

#include "engine/assets/AssetDelivery.h"
#include "engine/async/Delay.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/platform/DesktopNativeDialogs.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/storage/Preferences.h"

#include "content/games/fakes_1/module/FakeFinishGame.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

namespace GameContents::Fakes {
void Register(engine::Registry& registry);
}

namespace Velmora::games_tests {
namespace {

using ::testing::ElementsAre;

class FixedCategory final : public ICategoryService {
public:
    SubCategoryIDs current = SubCategoryIDs::NONE;
    CategoryIDs CurrentCategory() const override { return CategoryIDs{}; }
    SubCategoryIDs CurrentSubCategory() const override { return current; }
    void Select(CategoryIDs, SubCategoryIDs sub) override { current = sub; }
    void Reset() override { current = SubCategoryIDs::NONE; }
    SubCategoryIDs GetSubCategoryID(const std::string&) const override { return SubCategoryIDs::A3; }
};

// Game scenes by key through asset delivery, the menu as a plain scene.
class DeliveryScenes final : public ISceneLoader {
public:
    SceneId current = SceneId::Menu;
    std::vector<std::string> calls;
    // Game scenes fail to load.
    bool failGameScenes = false;
    // Whether an app scene was opened by id before (the login's road); a start scene opened by
    // name leaves none.
    bool knowsPrevious = true;
    engine::EventAccessor<> OnLoadingStarted() override { return engine::EventAccessor(_e); }
    engine::EventAccessor<> OnLoadingFinished() override { return engine::EventAccessor(_e); }
    engine::EventAccessor<SceneId> OnPreloadFinished() override { return engine::EventAccessor(_id); }
    SceneId CurrentSceneId() const override { return current; }
    SceneId PreviousSceneId() const override { return SceneId::Menu; }
    void SetUseTransitionScene(bool) override {}
    void LoadWithTransition(SceneId) override {}
    engine::Task<> LoadWithTransitionAsync(SceneId) override { return engine::CompletedTask(); }
    engine::Task<> LoadWithTransitionAsync(std::string name) override
    {
        calls.push_back("by name " + name);
        engine::SceneManager::LoadScene(name);
        co_await engine::Tasks::NextFrame();
    }
    engine::Task<SceneHandle> LoadFetchablesSceneAsync(std::string key) override
    {
        calls.push_back("load " + key);
        current = SceneId::None;
        auto handle = engine::AssetDelivery::LoadSceneAsync(failGameScenes ? "no/such/Main.kern" : key,
                                                            engine::LoadSceneMode::Single);
        co_await handle;
        co_return handle;
    }
    engine::Task<SceneHandle> ReloadFetchablesSceneAsync(std::string key, SceneHandle, bool) override
    {
        calls.push_back("reload " + key);
        auto handle = engine::AssetDelivery::LoadSceneAsync(key, engine::LoadSceneMode::Single);
        co_await handle;
        co_return handle;
    }
    engine::Task<> UnloadFetchablesSceneAsync(SceneHandle, bool) override
    {
        calls.push_back("unload");
        engine::SceneManager::LoadScene("Menu");
        co_await engine::Tasks::NextFrame();
    }
    engine::Task<bool> LoadPreviousSceneAsync() override
    {
        calls.push_back("previous");
        if (!knowsPrevious) co_return false;
        current = SceneId::Menu;
        co_return true;
    }

private:
    engine::Event<> _e;
    engine::Event<SceneId> _id;
};

// The real cache whose downloads all land and which still never holds a game whole, as a cache
// whose stored catalog cannot be read back.
class NeverWhole final : public ILocalGameCacheService {
public:
    explicit NeverWhole(std::shared_ptr<ILocalGameCacheService> real) : _real(std::move(real)) {}
    engine::EventAccessor<std::string> LoadingStarted() override { return _real->LoadingStarted(); }
    engine::EventAccessor<std::string> LoadingFinished() override { return _real->LoadingFinished(); }
    engine::EventAccessor<std::string> LoadingFailed() override { return _real->LoadingFailed(); }
    bool IsLoading() const override { return _real->IsLoading(); }
    const std::string& LocalCachePath() const override { return _real->LocalCachePath(); }
    engine::Task<bool> TryUpdateGameAsync(std::string id) override { return _real->TryUpdateGameAsync(std::move(id)); }
    engine::Task<bool> TryDownloadGameAsync(std::string id) override { return _real->TryDownloadGameAsync(std::move(id)); }
    bool IsLoadingGame(const std::string& id) const override { return _real->IsLoadingGame(id); }
    void Delete(const std::string& id) override { _real->Delete(id); }
    bool IsAllFilesValid(const std::string&) override { return false; }

private:
    std::shared_ptr<ILocalGameCacheService> _real;
};

class GameSessionTest : public ContentServerTest {
protected:
    void SetUp() override
    {
        ContentServerTest::SetUp();
        GameContents::Fakes::Register(engine->GetRegistry());
        // The placeholder game's scene has a camera and a picture.
        engine::RegisterRender(engine->GetRegistry());
        engine::RegisterRenderAssets();
        engine->GetRegistry().RegisterScene("Menu", [](engine::Scene&) { engine::SceneObject::Create("MenuRoot"); });
        engine::SceneManager::LoadScene("Menu");
        Step();
        PelloMi::FetchablesWrapper::Initialize();
        PelloMi::FetchablesWrapper::BASE_URL = settings->CdnUrl();
        icons = std::make_shared<Core::GamesIconsDatabase>(settings, internet);
        cache = std::make_shared<GameLoader::LocalGameCacheService>(
            settings, database, internet,
            std::make_shared<PelloMi::Utils::Environment::PlatformsService>(PelloMi::Utils::Environment::Platforms::Android),
            storage, icons);
        loader = std::make_shared<LoadConfigGameDatabase>(database, storageService, settings,
                                                          std::make_shared<Testing::TestThemes>(), cache, internet,
                                                          category, transition, scenes, container, "Empty");
        loader->Initialize();
        // The loader reads the packed list into the catalogue; the session samples join it then.
        ASSERT_TRUE(StepUntil([&] { return loader->IsInitialized(); }, 600));
        database->LoadData(WithSessionSamples(*engine::Files::Read(PackedResources() / "games.json")));
        for (auto* e : {&events}) e->clear();
        loader->OnStartDownload().Add([this](std::string id) { events.push_back("start " + id); });
        loader->OnComplete().Add([this](std::string id) { events.push_back("complete " + id); });
        loader->OnFailed().Add([this](std::string id) { events.push_back("failed " + id); });
        loader->OnCanceled().Add([this](std::string id) { events.push_back("canceled " + id); });
        loader->OnGameSceneStartLoading().Add([this](std::string id) { events.push_back("scene start " + id); });
        loader->OnGameSceneFinishedLoading().Add([this](std::string id) { events.push_back("scene end " + id); });
        loader->OnDownloadProgress().Add([this](std::string, float p) { progress.push_back(p); });
        service = std::make_shared<GamesService>(internet, loader, database, category, scenes, saveUserData);
    }
    void TearDown() override
    {
        service.reset();
        if (loader) loader->Dispose();
        loader.reset();
        if (cache) cache->Dispose();
        cache.reset();
        icons.reset();
        ContentServerTest::TearDown();
    }
    GameData Game(const std::string& id) { return database->GetGameData(id); }
    bool Select(const std::string& id)
    {
        auto task = service->Select(id);
        EXPECT_TRUE(Finish(task));
        return task.Result();
    }
    int BundleHits()
    {
        std::lock_guard lock(hitsMutex);
        int n = 0;
        for (auto& [path, count] : hits)
            if (path.ends_with(".bundle")) n += count;
        return n;
    }

    engine::di::Container container;
    std::shared_ptr<LocalStorageService> storageService = std::make_shared<LocalStorageService>();
    std::shared_ptr<FixedCategory> category = std::make_shared<FixedCategory>();
    std::shared_ptr<InstantTransition> transition = std::make_shared<InstantTransition>();
    std::shared_ptr<DeliveryScenes> scenes = std::make_shared<DeliveryScenes>();
    std::shared_ptr<SaveUserData> saveUserData = std::make_shared<SaveUserData>();
    std::shared_ptr<Core::GamesIconsDatabase> icons;
    std::shared_ptr<GameLoader::LocalGameCacheService> cache;
    std::shared_ptr<LoadConfigGameDatabase> loader;
    std::shared_ptr<GamesService> service;
    std::vector<std::string> events;
    std::vector<float> progress;
};

TEST_F(GameSessionTest, AFirstSelectDownloadsEverythingAndASecondNothing)
{
    ASSERT_TRUE(Select("sort_by_size_1"));
    EXPECT_THAT(events, ElementsAre("start sort_by_size_1", "start sort_by_size_1", "complete sort_by_size_1",
                                    "start sort_by_size_1", "scene start sort_by_size_1", "scene end sort_by_size_1",
                                    "complete sort_by_size_1"));
    EXPECT_TRUE(log->Contains("[LoadConfigGameDatabase] start loading: sort_by_size_1. SubCategory: NONE"));
    EXPECT_TRUE(log->Contains("[GamesService] isInMainMenu: True. Scene: Menu"));
    EXPECT_TRUE(log->Contains("[GamesService] select: sort_by_size_1. SubCategory: A3"));
    EXPECT_TRUE(log->Contains("[GamesService] is loaded: True"));
    EXPECT_EQ(service->CurrentGameId(), "sort_by_size_1");
    EXPECT_EQ(saveUserData->CurrentRoomId(), "A3");
    EXPECT_TRUE(loader->IsGameLoaded());
    EXPECT_FALSE(loader->IsGameLoading());
    EXPECT_EQ(loader->LoadingGameId(), std::nullopt);
    EXPECT_THAT(loader->GameSceneKey(), ::testing::HasSubstr("Main.kern"));
    // The scene's content came down once, into the content cache, and showed how far it had come.
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LE(progress.back(), 1.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Main");
    EXPECT_TRUE(engine::SceneObject::Find("FakeFinishGame"));
    EXPECT_TRUE(fs::is_directory(fs::path(cache->LocalCachePath()) / "v2/sort_by_size/sort_by_size_1/Android"));

    auto unload = loader->UnloadActiveGame();
    ASSERT_TRUE(Finish(unload));
    EXPECT_FALSE(loader->IsGameLoaded());
    EXPECT_THAT(scenes->calls.back(), "previous");

    // Everything is cached now: one start, the scene, one complete, no bundle fetched.
    const int bundles = BundleHits();
    events.clear();
    progress.clear();
    ASSERT_TRUE(Select("sort_by_size_1"));
    EXPECT_THAT(events, ElementsAre("start sort_by_size_1", "scene start sort_by_size_1", "scene end sort_by_size_1",
                                    "complete sort_by_size_1"));
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(BundleHits(), bundles);
}

// A game opened from a scene the scene loader did not open (a start scene named at launch)
// goes back to that scene, not to the cover left over the unloaded game.
TEST_F(GameSessionTest, WithoutAPreviousAppSceneLeavingTheGameOpensTheSceneItReplaced)
{
    scenes->knowsPrevious = false;
    ASSERT_TRUE(Select("sort_by_size_1"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Main");
    auto unload = loader->UnloadActiveGame();
    ASSERT_TRUE(Finish(unload));
    ASSERT_GE(scenes->calls.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(scenes->calls.end() - 3, scenes->calls.end()),
              (std::vector<std::string>{"unload", "previous", "by name Menu"}));
    EXPECT_TRUE(log->Contains("[LoadConfigGameDatabase] no previous app scene; back to Menu"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Menu");
    EXPECT_TRUE(engine::SceneObject::Find("MenuRoot"));
    EXPECT_FALSE(loader->IsGameLoaded());

    // With a previous app scene the scene loader alone goes back.
    scenes->knowsPrevious = true;
    scenes->calls.clear();
    ASSERT_TRUE(Select("sort_by_size_1"));
    auto again = loader->UnloadActiveGame();
    ASSERT_TRUE(Finish(again));
    EXPECT_EQ(scenes->calls.back(), "previous");
}

// The first opening of a game: the content cache downloads its catalog and bundles, and the
// loader loads the catalog from the server again (as it always does), but each bundle comes
// down once: the scene's content is read from what the cache stored. A stored bundle that
// turns out damaged is downloaded after all, and the game still opens.
TEST_F(GameSessionTest, AFirstOpeningDownloadsEachBundleOnce)
{
    auto served = [&](const std::string& id) {
        std::map<std::string, int> counts;
        std::lock_guard lock(hitsMutex);
        for (auto& [path, count] : hits)
            if (path.find("/" + id + "/") != std::string::npos) counts[fs::path(path).filename().string()] = count;
        return counts;
    };
    ASSERT_TRUE(Select("sort_by_size_1"));
    auto counts = served("sort_by_size_1");
    EXPECT_EQ(counts["sort_by_size_1.json"], 2) << "the cache's download and the loader's load";
    int bundles = 0;
    for (auto& [name, count] : counts)
        if (name.ends_with(".bundle")) {
            ++bundles;
            EXPECT_EQ(count, 1) << name;
        }
    EXPECT_GE(bundles, 2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Main");
    EXPECT_FALSE(progress.empty()) << "the one download shows its progress";

    // Stored, then damaged: that bundle alone comes down a second time.
    auto unload = loader->UnloadActiveGame();
    ASSERT_TRUE(Finish(unload));
    ASSERT_TRUE(Finish(loader->PreLoadGame(Game("videos_1"))));
    const fs::path stored = fs::path(cache->LocalCachePath()) / "videos/videos_1/Android/videos_1_scenes_all.bundle";
    ASSERT_TRUE(fs::exists(stored));
    ASSERT_TRUE(engine::Files::WriteAtomic(stored, "not a bundle"));
    ASSERT_TRUE(Select("videos_1"));
    counts = served("videos_1");
    EXPECT_EQ(counts["videos_1_scenes_all.bundle"], 2);
    EXPECT_EQ(counts["common_videos_all.bundle"], 1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "the stored copy of videos_1_scenes_all.bundle"));
    EXPECT_TRUE(engine::SceneObject::Find("FakeFinishGame"));
}

TEST_F(GameSessionTest, AVideoGameRecordsItsBundles)
{
    ASSERT_TRUE(Select("videos_1"));
    auto record = DownloadsGamesData::FromJson(engine::Preferences::GetString(DownloadsGamesData::StorageKey));
    ASSERT_TRUE(record);
    ASSERT_TRUE(record->data.contains("videos_1"));
    EXPECT_EQ(record->data["videos_1"].bundleNameGame, "videos_1_scenes_all.bundle");
    EXPECT_EQ(record->data["videos_1"].bundleNameCommon, "common_videos_all.bundle");
}

TEST_F(GameSessionTest, OfflineTheSelectRefusesAlsoWhenCached)
{
    ASSERT_TRUE(Select("fakes_1"));
    auto unload = loader->UnloadActiveGame();
    ASSERT_TRUE(Finish(unload));
    internet->online = false;
    EXPECT_FALSE(Select("fakes_1"));
    auto alert = engine::NativeDialogs::Desktop().Top();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, "It seems like you are offline. Please check your internet connection and try again");
    EXPECT_TRUE(cache->IsAllFilesValid("fakes_1"));
}

TEST_F(GameSessionTest, QueueAndGuard)
{
    // Same sub-category while one loads: refused at once, nothing raised.
    auto first = loader->LoadGame(Game("fakes_1"), true);
    events.clear();
    auto refused = loader->LoadGame(Game("videos_1"), true);
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_FALSE(refused.Result());
    EXPECT_TRUE(events.empty());
    // Other sub-categories queue; a newer request replaces the waiting one.
    category->current = SubCategoryIDs::A1;
    auto second = loader->LoadGame(Game("videos_1"), true);
    category->current = SubCategoryIDs::A2;
    auto third = loader->LoadGame(Game("sort_by_size_1"), true);
    ASSERT_TRUE(second.IsCompleted() && third.IsCompleted());
    EXPECT_TRUE(second.Result());
    EXPECT_TRUE(third.Result());
    EXPECT_EQ(loader->LoadingGameId(), "sort_by_size_1");
    EXPECT_THAT(events, ElementsAre("canceled videos_1"));
    ASSERT_TRUE(Finish(first));
    EXPECT_FALSE(first.Result()); // replaced at its scene step
    ASSERT_TRUE(StepUntilServed([&] { return loader->IsGameLoaded(); }));
    EXPECT_EQ(engine::SceneObject::Find("FakeFinishGame")->GetComponent<GameContents::Fakes::FakeFinishGame>()->_templateData->id,
              "sort_by_size_1");

    // A cancel before a load is cleared by it; a cancel during one ends it at its scene step.
    loader->CancelLoading();
    auto unload = loader->UnloadActiveGame();
    ASSERT_TRUE(Finish(unload));
    events.clear();
    auto canceled = loader->LoadGame(Game("fakes_1"), true);
    loader->CancelLoading();
    ASSERT_TRUE(Finish(canceled));
    EXPECT_FALSE(canceled.Result());
    EXPECT_EQ(events.back(), "failed fakes_1");
    EXPECT_FALSE(loader->IsGameLoading());
    EXPECT_FALSE(loader->IsGameLoaded());

    // A cancel while a game's content comes down ends the load once it is in: nothing else
    // comes down after it to stop, and the stored game stays for the next time.
    events.clear();
    auto stopped = loader->LoadGame(Game("endless_drawing_page_1"), true);
    loader->CancelLoading();
    ASSERT_TRUE(Finish(stopped));
    EXPECT_FALSE(stopped.Result());
    EXPECT_EQ(events.back(), "failed endless_drawing_page_1");
    EXPECT_FALSE(loader->IsGameLoading());
    EXPECT_FALSE(loader->IsGameLoaded());
    EXPECT_TRUE(cache->IsAllFilesValid("endless_drawing_page_1"));
}

TEST_F(GameSessionTest, FailuresEndTheLoadAndAGoodSelectFollows)
{
    // A catalog that cannot be loaded after a complete cache: failed, nothing open.
    ASSERT_TRUE(Select("fakes_1"));
    auto unload = loader->UnloadActiveGame();
    ASSERT_TRUE(Finish(unload));
    const fs::path served = content / "fakes/fakes_1" / LoadConfigGameDatabase::PlatformFolder() / "fakes_1.json";
    auto kept = engine::Files::Read(served);
    fs::remove(served);
    events.clear();
    EXPECT_FALSE(Select("fakes_1"));
    EXPECT_EQ(events.back(), "failed fakes_1");
    EXPECT_FALSE(loader->IsGameLoading());
    ASSERT_TRUE(engine::Files::WriteAtomic(served, *kept));

    // A bundle missing on the server: the cache's failure, logged by the loader.
    fs::remove_all(fs::path(cache->LocalCachePath()) / "videos");
    fs::remove(content / "videos/videos_1/Android/common_videos_all.bundle");
    events.clear();
    EXPECT_FALSE(Select("videos_1"));
    EXPECT_THAT(events, ElementsAre("start videos_1", "start videos_1", "failed videos_1"));
    EXPECT_TRUE(log->Contains("Failed to download game: videos_1"));

    // A second initialize does not double the cache's events (it reads the packed list again:
    // the session samples join it once more).
    loader->Initialize();
    ASSERT_TRUE(StepUntil([&] { return loader->IsInitialized(); }, 600));
    database->LoadData(WithSessionSamples(*engine::Files::Read(PackedResources() / "games.json")));
    events.clear();
    ASSERT_TRUE(Select("endless_drawing_page_1"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "start endless_drawing_page_1"), 3);
}


// A download that lands and still leaves the game unusable is made twice, not again and again:
// the load then ends with one line, the failure event and the menu still open.
TEST_F(GameSessionTest, ADownloadThatLeavesTheGameUnusableTwiceIsNotMadeAgain)
{
    loader->Dispose();
    loader = std::make_shared<LoadConfigGameDatabase>(database, storageService, settings,
                                                      std::make_shared<Testing::TestThemes>(),
                                                      std::make_shared<NeverWhole>(cache), internet, category,
                                                      transition, scenes, container, "Empty");
    loader->Initialize();
    ASSERT_TRUE(StepUntil([&] { return loader->IsInitialized(); }, 600));
    database->LoadData(WithSessionSamples(*engine::Files::Read(PackedResources() / "games.json")));
    loader->OnFailed().Add([this](std::string id) { events.push_back("failed " + id); });
    events.clear();
    auto load = loader->LoadGame(Game("sort_by_size_1"), false);
    ASSERT_TRUE(Finish(load));
    EXPECT_FALSE(load.Result());
    EXPECT_EQ(Hits("/content/v2/sort_by_size/sort_by_size_1/Android/sort_by_size_1.json"),
              LoadConfigGameDatabase::MaxDownloadsPerLoad);
    EXPECT_EQ(log->Count("it is not downloaded again"), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"failed sort_by_size_1"}));
    EXPECT_FALSE(loader->IsGameLoading());
    EXPECT_FALSE(loader->IsGameLoaded());
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Menu");

    // The next tap tries afresh.
    auto again = loader->LoadGame(Game("sort_by_size_1"), false);
    ASSERT_TRUE(Finish(again));
    EXPECT_EQ(Hits("/content/v2/sort_by_size/sort_by_size_1/Android/sort_by_size_1.json"),
              2 * LoadConfigGameDatabase::MaxDownloadsPerLoad);
}

// A catalog the server answers nested far deeper than any game's (100,000 arrays, a damaged or
// hostile answer) is refused before it is walked: the load fails with the catalog's line,
// nothing of it is kept, the menu stays open, and the game opens once its catalog is sound.
TEST_F(GameSessionTest, ACatalogNestedTooDeepFailsTheLoadAndTheMenuStays)
{
    const fs::path served = content / "fakes/fakes_1" / LoadConfigGameDatabase::PlatformFolder() / "fakes_1.json";
    const auto kept = engine::Files::Read(served);
    ASSERT_TRUE(kept);
    constexpr std::size_t depth = 100000;
    ASSERT_TRUE(engine::Files::WriteAtomic(served, "{\"m_InternalIds\": [" + std::string(depth, '[') +
                                                       std::string(depth, ']') + "]}"));
    events.clear();
    EXPECT_FALSE(Select("fakes_1"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "the catalog is nested too deep"))
        << ::testing::PrintToString(log->Lines());
    EXPECT_EQ(events.back(), "failed fakes_1");
    EXPECT_FALSE(loader->IsGameLoading());
    EXPECT_FALSE(loader->IsGameLoaded());
    EXPECT_FALSE(fs::exists(fs::path(cache->LocalCachePath()) / "fakes/fakes_1" / LoadConfigGameDatabase::PlatformFolder()))
        << "nothing of it is kept";
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Menu");
    EXPECT_TRUE(engine::SceneObject::Find("MenuRoot"));

    ASSERT_TRUE(engine::Files::WriteAtomic(served, *kept));
    EXPECT_TRUE(Select("fakes_1"));
    EXPECT_TRUE(engine::SceneObject::Find("FakeFinishGame"));
}

// The whole session through the real loader, cache and server, with the canvas the loader makes
// from the packed template and the progress service telling the store of each finish.
class CanvasRoadTest : public GameSessionTest {
protected:
    void SetUp() override
    {
        GameSessionTest::SetUp();
        RegisterCanvasTemplateTypes(engine->GetRegistry());
        // The store knows the current game through the games service, bound as the current game
        // too, as in the app.
        saveUserData = std::make_shared<SaveUserData>(nullptr, nullptr, nullptr, nullptr, internet, nullptr, container);
        service = std::make_shared<GamesService>(internet, loader, database, category, scenes, saveUserData);
        container.Bind<SaveUserData>().FromInstance(saveUserData);
        container.Bind<IGameLoader>().FromInstance(std::static_pointer_cast<IGameLoader>(loader));
        container.Bind<IGamesService, ICurrentGame>().FromInstance(std::static_pointer_cast<IGamesService>(service));
        container.Bind<AppSettings>().FromInstance(settings);
        container.Bind<GamesBarDatabase>().FromInstance(Catalogue::LoadPackedData<GamesBarDatabase>("GamesBarDatabase"));
        container.Bind<ITransition>().FromInstance(std::static_pointer_cast<ITransition>(transition));
        container.Bind<IScreenBlocker>().FromInstance(std::static_pointer_cast<IScreenBlocker>(blocker));
        container.Bind<Analytics::IEventsCustom>().FromInstance(std::static_pointer_cast<Analytics::IEventsCustom>(analytics));
        container.Build();
        progressService = std::make_shared<Progress::UserProgressService>(nullptr, saveUserData);
        progressService->Initialize();
        // Subscribed after the store's hand-off and before any canvas: what the end panel would see.
        GameEventManager::OnFinish().Add(this, &CanvasRoadTest::OnHubFinish);
    }
    void TearDown() override
    {
        GameEventManager::OnFinish().Remove(this, &CanvasRoadTest::OnHubFinish);
        progressService.reset();
        GameSessionTest::TearDown();
    }
    void OnHubFinish()
    {
        storedAtFinish = saveUserData->CheckSaveGame(saveUserData->CurrentRoomId(), service->CurrentGameId());
        auto* panel = engine::SceneObject::Find("CanvasGames/GameEnd");
        panelAtFinish = panel && panel->ActiveSelf();
    }

    std::shared_ptr<RecordedBlocker> blocker = std::make_shared<RecordedBlocker>();
    std::shared_ptr<RecordedEvents> analytics = std::make_shared<RecordedEvents>();
    std::shared_ptr<Progress::UserProgressService> progressService;
    bool storedAtFinish = false, panelAtFinish = true;
};

TEST_F(CanvasRoadTest, TheFinishIsStoredBeforeTheEndPanelAndNextReturnsToThePreviousScene)
{
    ASSERT_TRUE(Select("fakes_1"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "start fakes_1"), 3);
    EXPECT_EQ(std::count(events.begin(), events.end(), "complete fakes_1"), 2);
    auto* canvas = engine::SceneObject::Find("CanvasGames");
    ASSERT_TRUE(canvas);
    ASSERT_TRUE(canvas->GetComponent<InGame::UICanvasGame>());
    Step(2);

    engine::SceneObject::Find("FakeFinishGame")->GetComponent<GameContents::Fakes::FakeFinishGame>()->OnTap();
    auto* end = canvas->GetTransform()->Find("GameEnd")->GetSceneObject()->GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(StepUntil([&] { return end->Alpha() == 1.0f; }, 300));
    EXPECT_TRUE(storedAtFinish) << "the store has the finish before the canvas hears of it";
    EXPECT_FALSE(panelAtFinish);
    EXPECT_TRUE(log->Contains("UICanvasGame.OnFinish: None True False"));

    ASSERT_TRUE(TapUi("CanvasGames/GameEnd/NextGameButton"));
    ASSERT_TRUE(StepUntil([&] { return !loader->IsGameLoaded(); }, 600));
    Step(2);
    EXPECT_THAT(std::vector<std::string>(scenes->calls.end() - 2, scenes->calls.end()), ElementsAre("unload", "previous"));
    EXPECT_EQ(scenes->CurrentSceneId(), SceneId::Menu);
    EXPECT_EQ(engine::SceneObject::Find("CanvasGames"), nullptr);
    EXPECT_EQ(blocker->added, 1);
    EXPECT_FALSE(blocker->IsOn());
    EXPECT_TRUE(log->Contains("[UICanvasGame] OnButtonBackClick"));
    // The play counts in the frame after its record is on the disk, however slow the disk was.
    engine::BackgroundWrites::WaitAll();
    Step();
    EXPECT_EQ(log->Count("Not logged in - do not send Complete!"), 1);
}

TEST_F(CanvasRoadTest, AFailedSceneLoadUndoesTheCanvasAndReopensThePreviousScene)
{
    scenes->failGameScenes = true;
    std::vector<std::string> failed;
    loader->OnFailed().Add([&failed](std::string id) { failed.push_back(id); });
    EXPECT_FALSE(Select("fakes_1"));
    EXPECT_THAT(failed, ElementsAre("fakes_1"));
    EXPECT_EQ(scenes->calls.back(), "previous");
    EXPECT_EQ(scenes->CurrentSceneId(), SceneId::Menu);
    Step(2);
    EXPECT_EQ(engine::SceneObject::Find("CanvasGames"), nullptr) << "no canvas is left over the menu";
    EXPECT_FALSE(loader->IsGameLoading());
    EXPECT_FALSE(loader->IsGameLoaded());
    // A good select follows.
    scenes->failGameScenes = false;
    EXPECT_TRUE(Select("fakes_1"));
    EXPECT_TRUE(engine::SceneObject::Find("CanvasGames"));
}

} // namespace
} // namespace Velmora::games_tests
