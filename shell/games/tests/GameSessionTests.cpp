#include "shell/games/GamesIconsDatabase.h"
#include "shell/games/GamesService.h"
#include "shell/games/LoadConfigGameDatabase.h"
#include "shell/games/LocalGameCacheService.h"
#include "shell/games/tests/GamesTestSupport.h"
#include "shell/tests/TestThemes.h"

#include "shell/accounts/LocalStorageService.h"
#include "shell/accounts/SaveUserData.h"
#include "shell/catalogue/DownloadsGamesData.h"
#include "shell/catalogue/FetchablesWrapper.h"
#include "shell/catalogue/ICategoryService.h"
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

namespace GameContents::Fakes {
void Register(engine::Registry& registry);
}

namespace Velmora::games_tests {
namespace {

using ::testing::ElementsAre;

class InstantTransition final : public ITransition {
public:
    int shows = 0, hides = 0;
    engine::EventAccessor<> OnShowFinished() override { return engine::EventAccessor(_e); }
    engine::EventAccessor<> OnHideFinished() override { return engine::EventAccessor(_e); }
    bool IsInProgress() const override { return false; }
    engine::Task<> Show(engine::CancellationToken, float) override
    {
        ++shows;
        return engine::CompletedTask();
    }
    engine::Task<> Hide(engine::CancellationToken, float) override
    {
        ++hides;
        return engine::CompletedTask();
    }

private:
    engine::Event<> _e;
};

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
    engine::EventAccessor<> OnLoadingStarted() override { return engine::EventAccessor(_e); }
    engine::EventAccessor<> OnLoadingFinished() override { return engine::EventAccessor(_e); }
    engine::EventAccessor<SceneId> OnPreloadFinished() override { return engine::EventAccessor(_id); }
    SceneId CurrentSceneId() const override { return current; }
    SceneId PreviousSceneId() const override { return SceneId::Menu; }
    void SetUseTransitionScene(bool) override {}
    void LoadWithTransition(SceneId) override {}
    engine::Task<> LoadWithTransitionAsync(SceneId) override { return engine::CompletedTask(); }
    engine::Task<> LoadWithTransitionAsync(std::string) override { return engine::CompletedTask(); }
    engine::Task<SceneHandle> LoadFetchablesSceneAsync(std::string key) override
    {
        calls.push_back("load " + key);
        current = SceneId::None;
        auto handle = engine::AssetDelivery::LoadSceneAsync(key, engine::LoadSceneMode::Single);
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
        current = SceneId::Menu;
        co_return true;
    }

private:
    engine::Event<> _e;
    engine::Event<SceneId> _id;
};

class GameSessionTest : public ContentServerTest {
protected:
    void SetUp() override
    {
        ContentServerTest::SetUp();
        GameContents::Fakes::Register(engine->GetRegistry());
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
                                                          category, transition, scenes, container);
        loader->Initialize();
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
    EXPECT_FALSE(progress.empty()); // the engine's bundle cache was empty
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
    ASSERT_TRUE(StepUntil([&] { return loader->IsGameLoaded(); }, 200000));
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

    // A second initialize does not double the cache's events.
    loader->Initialize();
    events.clear();
    ASSERT_TRUE(Select("endless_drawing_page_1"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "start endless_drawing_page_1"), 3);
}

} // namespace
} // namespace Velmora::games_tests
