#include "../games/fakes_1/module/FakeFinishGame.h"

#include "engine/assets/AssetDelivery.h"
#include "engine/assets/ContentBase.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/net/AssetBundle.h"
#include "engine/net/BundleCache.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderModule.h"
#include "engine/testing/TestServer.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/TreePaths.h"
#include "protocol/GameEventManager.h"
#if VELMORA_FAKES_TEST_WITH_INPUT
#include "engine/input/InputSimulator.h"
#endif
#if VELMORA_NET_WITH_RENDER
#include "engine/render/Texture2D.h"
#endif

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace GameContents::Fakes {
// Declared by hand, not through a header: a change to the definition's namespace or parameters
// shows up as a link error, not as a compile error here.
void Register(engine::Registry& registry);
}

namespace engine::test {
namespace {

namespace fs = std::filesystem;
using Fakes = GameContents::Fakes::FakeFinishGame;

const fs::path kServer = engine::testing::BinaryDir() / "content-server";
// CatalogUrl and BundleBytes both use this platform, so the sizes compared belong to the bundles
// the catalog names.
const char* kPlatform = "StandaloneLinux64";

// At file level because the event is given a plain function, which can carry no fixture state.
int g_finishes = 0;
void CountFinish() { ++g_finishes; }

class FakesGameTest : public EngineTest {
protected:
    // The base SetUp goes first, since everything after it uses engine or dataDir.
    void SetUp() override
    {
        EngineTest::SetUp();
        GameContents::Fakes::Register(engine->GetRegistry());
        // The placeholder scene draws its picture through a camera.
        engine::RegisterRender(engine->GetRegistry());
        engine::RegisterRenderAssets();
        Resources::SetRootPath(engine::testing::BinaryDir() / "resources");
        UseServer("file://" + kServer.string());
        AssetDelivery::SetPlaceholder("PelloMi.FetchablesWrapper.MECHANICS_GAME", "fakes");
        AssetDelivery::SetPlaceholder("PelloMi.FetchablesWrapper.GAME_ID", "fakes_1");
        // The restart test adds this same path again to find the bundles already downloaded, so
        // the two must stay equal.
        cache = BundleCache::AddCache(dataDir / "Httx" / "BundlesCache");
        BundleCache::SetCurrentCacheForWriting(cache);
        g_finishes = 0;
        GameEventManager::OnFinish().Add(&CountFinish);
    }
    // Undoes the process-wide settings before the base tears down; a handler left hooked would
    // count finishes twice in the next test.
    void TearDown() override
    {
        GameEventManager::OnFinish().Remove(&CountFinish);
        ContentBase::Set("");
        EngineTest::TearDown();
    }
    void UseServer(const std::string& base)
    {
        server = base;
        // As the app does: the catalogs and the bundles they name come from the content base.
        ContentBase::Set(base);
        // Bundle ids in the catalog start with this placeholder, so it decides where the bundles
        // are fetched from. The cached values are dropped after it is set, so that an id is not
        // resolved with the previous base.
        AssetDelivery::SetPlaceholder("PelloMi.FetchablesWrapper.BASE_URL", base);
        AssetDelivery::ClearCachedPlaceholderValues();
    }
    template <class T>
    void Wait(const AsyncOperationHandle<T>& handle)
    {
        // A failed assertion here returns from Wait only, not from the test that called it, which
        // is why callers check the status themselves. Done also covers failed operations.
        ASSERT_TRUE(StepUntil([&] { return handle.IsDone(); }, 2'000'000));
    }
    std::string CatalogUrl() const { return server + "/fakes/fakes_1/" + kPlatform + "/fakes_1.json"; }
    int64_t BundleBytes() const
    {
        // Adds up the .bundle files only; the catalog and the hash lie in the same folder and are
        // no part of the download size. It reads the disk in the HTTP run too, as the server
        // mounts that same folder.
        int64_t total = 0;
        for (auto& e : fs::directory_iterator(kServer / "fakes" / "fakes_1" / kPlatform))
            if (e.path().extension() == ".bundle") total += int64_t(e.file_size());
        return total;
    }

    // Catalog, download size, dependency download with progress, scene by key, tap, unload.
    void PlayThrough()
    {
        auto catalog = AssetDelivery::LoadContentCatalogAsync(CatalogUrl());
        Wait(catalog);
        ASSERT_EQ(catalog.Status(), AsyncOperationStatus::Succeeded) << catalog.OperationException();
        auto locator = catalog.Result();
        std::string sceneKey;
        // Takes the first key that contains the scene's file name; the size, download, load and
        // final lookup below all use this one key.
        for (auto& key : locator->Keys())
            if (key.find("Main.kern") != std::string::npos) {
                sceneKey = key;
                break;
            }
        ASSERT_FALSE(sceneKey.empty());
        for (auto& id : locator->InternalIds()) {
            // The catalog must keep the placeholder unresolved in its bundle ids: a base written
            // into them would tie the catalog to one server.
            if (id.ends_with(".bundle")) {
                EXPECT_THAT(id, ::testing::StartsWith("{PelloMi.FetchablesWrapper.BASE_URL}/"));
            }
        }

        auto size = AssetDelivery::GetDownloadSizeAsync(sceneKey);
        Wait(size);
        ASSERT_EQ(size.Status(), AsyncOperationStatus::Succeeded);
        // Nothing is cached yet, so the scene's download is every bundle in the folder.
        EXPECT_EQ(size.Result(), BundleBytes());

        auto download = AssetDelivery::DownloadDependenciesAsync(sceneKey);
        std::vector<float> fractions;
        // Samples progress after each step, so the last sample is taken once the download is done
        // and should read 1. The size limit ends the loop if the download never completes.
        while (!download.IsDone() && fractions.size() < 2'000'000) {
            Step();
            fractions.push_back(download.PercentComplete());
        }
        ASSERT_EQ(download.Status(), AsyncOperationStatus::Succeeded) << download.OperationException();
        // Progress may stand still between steps but must not fall back.
        EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
        EXPECT_EQ(fractions.back(), 1.0f);
        EXPECT_EQ(download.GetDownloadStatus().TotalBytes, BundleBytes());
        download.Release();
        for (auto* name : {"fakes_1_scenes_all.bundle", "fakes_1_assets_all.bundle"}) {
            EXPECT_FALSE(BundleCache::GetCachedVersions(name).empty()) << name;
        }
        // The download handle is already released, so a size of zero comes from the cache on disk
        // and not from bundles held in memory.
        auto after = AssetDelivery::GetDownloadSizeAsync(sceneKey);
        Wait(after);
        EXPECT_EQ(after.Result(), 0);

        auto scene = AssetDelivery::LoadSceneAsync(sceneKey, LoadSceneMode::Single);
        Wait(scene);
        ASSERT_EQ(scene.Status(), AsyncOperationStatus::Succeeded) << scene.OperationException();
        Scene* loaded = scene.Result().GetScene();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->Name(), "Main");
        EXPECT_EQ(SceneManager::GetActiveScene(), loaded);
        EXPECT_TRUE(SceneObject::Find("Main Camera"));
        auto* game = SceneObject::FindObjectOfType<Fakes>();
        ASSERT_TRUE(game);
        ASSERT_TRUE(game->_templateData);
        EXPECT_EQ(game->_templateData->id, "fakes_1");
        // The scenes bundle and the assets bundle, both held through the scene's handle.
        EXPECT_EQ(AssetDelivery::LoadedBundleCount(), 2);
        Step(2);
        EXPECT_TRUE(log->Contains("Game Type: fakes : fakes_1"));

        EXPECT_EQ(g_finishes, 0);
        // Tapped twice on purpose: the second tap must not raise a second finish.
        game->OnTap();
        game->OnTap();
        Step(2);
        EXPECT_EQ(g_finishes, 1);

        auto unload = AssetDelivery::UnloadSceneAsync(scene);
        Wait(unload);
        EXPECT_EQ(unload.Status(), AsyncOperationStatus::Succeeded);
        EXPECT_EQ(SceneManager::GetSceneByName("Main"), nullptr);
        // The earlier download handle was released, so unloading the scene lets go of the last
        // hold on both bundles.
        EXPECT_EQ(AssetDelivery::LoadedBundleCount(), 0);
        EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
        // With its locator removed, the key must no longer resolve to anything.
        AssetDelivery::RemoveResourceLocator(locator);
        EXPECT_TRUE(AssetDelivery::Locate(sceneKey).empty());
    }

    Cache cache;
    std::string server;
};

TEST_F(FakesGameTest, ThePackedGamesListNamesTheGame)
{
    auto games = Resources::Load<TextAsset>("games");
    ASSERT_TRUE(games);
    auto json = nlohmann::json::parse(games->Text());
    // The placeholder game is listed among the samples.
    const auto placeholder = std::find_if(json["games"].begin(), json["games"].end(),
                                          [](const nlohmann::json& game) { return game["gameId"] == "fakes_1"; });
    // Must be fatal, because the iterator is dereferenced next.
    ASSERT_NE(placeholder, json["games"].end());
    EXPECT_EQ((*placeholder)["mechanic"], "fakes");
    EXPECT_EQ((*placeholder)["cdn"], "");
    // Every listed game has an icon; those with content also their catalog.
    for (auto& game : json["games"]) {
        const std::string id = game["gameId"];
        // The cdn and the mechanic are joined with no slash between them, so a cdn that names a
        // folder has to end in its own separator.
        const fs::path folder = kServer / (std::string(game["cdn"]) + std::string(game["mechanic"])) / id;
        EXPECT_TRUE(fs::exists(folder / (id + ".png"))) << id;
        // Only games with a game.json in the source tree are held to having a catalog; for the
        // others the icon is enough.
        if (fs::exists(engine::testing::SourceDir() / "content" / "games" / id / "game.json")) {
            EXPECT_TRUE(fs::exists(folder / kPlatform / (id + ".json"))) << id;
        }
    }
    // The layout: icon beside the platform folders, catalog, hash and bundles inside them.
    EXPECT_TRUE(fs::exists(kServer / "fakes" / "fakes_1" / "fakes_1.png"));
    for (auto* platform : {"Android", "StandaloneLinux64"}) {
        auto folder = kServer / "fakes" / "fakes_1" / platform;
        EXPECT_TRUE(fs::exists(folder / "fakes_1.json"));
        auto hash = Files::Read(folder / "fakes_1.hash");
        ASSERT_TRUE(hash);
        // The hash file is exactly 32 bytes, so even a trailing newline would fail this.
        EXPECT_EQ(hash->size(), 32u);
        EXPECT_TRUE(fs::exists(folder / "fakes_1_scenes_all.bundle"));
    }
}

TEST_F(FakesGameTest, PlaysFromTheContentFolder) { PlayThrough(); }

TEST_F(FakesGameTest, PlaysFromAnHttpServer)
{
    // Lives to the end of the test, so the server stays up for the whole of PlayThrough.
    TestServer srv;
    srv.server.set_mount_point("/", kServer.string());
    srv.Start();
    UseServer(srv.Url(""));
    PlayThrough();
}

TEST_F(FakesGameTest, ACachedGameNeedsNoDownloadAfterARestart)
{
    PlayThrough();
    // The registrations and the cache are set up again after the restart, as in SetUp; the files
    // under dataDir are what carries over.
    RestartEngine();
    GameContents::Fakes::Register(engine->GetRegistry());
    engine::RegisterRender(engine->GetRegistry());
    engine::RegisterRenderAssets();
    BundleCache::SetCurrentCacheForWriting(BundleCache::AddCache(dataDir / "Httx" / "BundlesCache"));
    auto catalog = AssetDelivery::LoadContentCatalogAsync(CatalogUrl());
    Wait(catalog);
    // The same question gave the full bundle size in PlayThrough; now the cache answers it with
    // zero.
    auto size = AssetDelivery::GetDownloadSizeAsync("Assets/GameContents/Fakes/fakes_1/Scenes/Main.kern");
    Wait(size);
    EXPECT_EQ(size.Result(), 0);
}

#if VELMORA_FAKES_TEST_WITH_INPUT
TEST_F(FakesGameTest, ATouchOnTheScreenFinishesTheGame)
{
    auto catalog = AssetDelivery::LoadContentCatalogAsync(CatalogUrl());
    Wait(catalog);
    auto scene = AssetDelivery::LoadSceneAsync("Assets/GameContents/Fakes/fakes_1/Scenes/Main.kern", LoadSceneMode::Single);
    Wait(scene);
    ASSERT_EQ(scene.Status(), AsyncOperationStatus::Succeeded) << scene.OperationException();
    Step(3);
    EXPECT_EQ(g_finishes, 0);
    // Goes through simulated input instead of calling OnTap, so the way from the screen to the
    // game is tested too.
    InputSimulator::Tap(Vector2(100, 100));
    ASSERT_TRUE(StepUntil([] { return g_finishes > 0; }, 60));
    // The wait above stops at the first finish; these extra frames would let a second one show.
    Step(10);
    EXPECT_EQ(g_finishes, 1);
    EXPECT_TRUE(SceneObject::FindObjectOfType<Fakes>()->IsFinished());
}
#endif

TEST_F(FakesGameTest, MissingCatalogsAndKeysFailWithAReason)
{
    // A failure has to complete the handle with a reason; one that never completed would fail in
    // Wait instead.
    auto missing = AssetDelivery::LoadContentCatalogAsync(server + "/fakes/nothing/" + kPlatform + "/nothing.json");
    Wait(missing);
    EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);
    EXPECT_THAT(missing.OperationException(), ::testing::HasSubstr("Unable to load content catalog"));
    auto size = AssetDelivery::GetDownloadSizeAsync("no such key");
    Wait(size);
    EXPECT_EQ(size.Status(), AsyncOperationStatus::Failed);
    EXPECT_THAT(size.OperationException(), ::testing::HasSubstr("No location found for key \"no such key\""));
    auto scene = AssetDelivery::LoadSceneAsync("no such key", LoadSceneMode::Single);
    Wait(scene);
    EXPECT_EQ(scene.Status(), AsyncOperationStatus::Failed);
}

TEST_F(FakesGameTest, AssetsLoadAndReleaseByKey)
{
    auto catalog = AssetDelivery::LoadContentCatalogAsync(CatalogUrl());
    Wait(catalog);
    auto data = AssetDelivery::LoadAssetAsync<GameTemplateData>("fakes_1/GameTemplateData.asset");
    Wait(data);
    ASSERT_EQ(data.Status(), AsyncOperationStatus::Succeeded) << data.OperationException();
    EXPECT_EQ(data.Result()->mechanics, "fakes");
    EXPECT_EQ(AssetDelivery::LoadedBundleCount(), 1); // only the bundle that holds it
    // A second load of the same key gives the same object but counts as its own hold on the
    // bundle, to be released separately.
    auto again = AssetDelivery::LoadAssetAsync<GameTemplateData>("fakes_1/GameTemplateData.asset");
    Wait(again);
    EXPECT_EQ(again.Result(), data.Result());
#if VELMORA_NET_WITH_RENDER
    auto picture = AssetDelivery::LoadAssetAsync<Texture2D>("fakes_1/Textures/background.png");
    Wait(picture);
    ASSERT_EQ(picture.Status(), AsyncOperationStatus::Succeeded) << picture.OperationException();
    EXPECT_EQ(picture.Result()->Width(), 16);
    picture.Release();
#endif
    data.Release();
    EXPECT_EQ(AssetDelivery::LoadedBundleCount(), 1); // still held by the second load
    again.Release();
    EXPECT_EQ(AssetDelivery::LoadedBundleCount(), 0);
    again.Release(); // a second release only logs
    EXPECT_TRUE(log->Contains(LogLevel::Error, "already released"));

    std::string text;
    // The coroutine uses the lambda's captures after it suspends, so body and text must outlive
    // the task; both are declared before it.
    auto body = [&]() -> Task<> {
        auto handle = AssetDelivery::LoadAssetAsync<GameTemplateData>("fakes_1/GameTemplateData.asset");
        auto value = co_await handle.ToTask();
        text = value->id;
        handle.Release();
    };
    auto task = body();
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 2'000'000));
    EXPECT_EQ(text, "fakes_1");
}

} // namespace
} // namespace engine::test
