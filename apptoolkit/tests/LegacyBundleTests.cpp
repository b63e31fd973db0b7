/*
 * Exercises bundle checking, downloading, cache wiping and two scenes built on them against a real
 * HTTP server on the loopback address. The fixture runs that server on its own thread, points the
 * manager's static address at it and clears the static active bundle around each test. A test
 * first prepares the stored checksum list, the cache and the server's answers, then starts a
 * manager and steps frames until its check is over. That order matters, because the check compares
 * whatever is in place when it runs. Handlers on the server thread share the answer text, the
 * status and the hit counters with the test thread.
 */
#include "apptoolkit/legacy/AssetBundleManager.h"
#include "apptoolkit/legacy/ClearCache.h"
#include "apptoolkit/legacy/CustomIntroScene.h"
#include "apptoolkit/legacy/MenuItemController.h"
#include "apptoolkit/tests/UiKitTestSupport.h"
#include "apptoolkit/transition/SceneTransition.h"
#include "apptoolkit/uikit/InterfaceKitTypes.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Application.h"
#include "engine/net/AssetBundle.h"
#include "engine/net/BundleCache.h"
#include "engine/net/tests/ZipMaker.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/TestServer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/media/UiModule.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace uikit_test {
namespace {

using KernUtils::AssetBundleManager;
namespace fs = std::filesystem;

// A cap on frames, not on time: answers arrive from another thread in real time, so the number of
// frames a wait needs is not fixed. The cap just ends a wait that would otherwise hang.
constexpr int kMaxFrames = 2'000'000;

class LegacyBundleTest : public UiKitTest {
protected:
    void SetUp() override
    {
        UiKitTest::SetUp();
        engine::Application::SetIdentifier("com.velmora.test");
        engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The version code and the identifier set above become path segments of the composed
        // address. Both routes below spell them out, so a change here without one there turns the
        // requests into 404 answers.
        ASSERT_TRUE(engine::Files::WriteAtomic(resources / "android-runtime-config.json", R"({"appVersionCode": "42"})"));
        bundleBytes = engine::test::MakeZip(dataDir / "scratch.zip", {{"menu.scene.json", "{}"}, {"notes.txt", "hello"}});
        ASSERT_FALSE(bundleBytes.empty());

        // Closes a connection after one request, so no server worker sits waiting on an idle one.
        server.set_keep_alive_max_count(1);
        server.Get(R"(/com\.velmora\.test/android/42/checksum\.json)", [this](const httplib::Request&, httplib::Response& res) {
            ++checksumHits;
            // Guards the body and the status, which ServeChecksums replaces from the test thread.
            // The counter and slowLink are atomics and need no lock.
            std::lock_guard lock(mutex);
            res.status = checksumStatus;
            if (slowLink) {
                TrickleOnce(res, checksumBody);
                return;
            }
            res.set_content(checksumBody, "application/json");
        });
        server.Get(R"(/com\.velmora\.test/android/42/(\w+)\.bundle)", [this](const httplib::Request& req, httplib::Response& res) {
            // Counted before the name is looked at, so requests that end in 404 count as well. The
            // comparison below is case-sensitive: "Games" is as unknown as "absent".
            ++bundleHits;
            if (req.matches[1] != "games") {
                res.status = 404;
                return;
            }
            if (slowLink) {
                TrickleOnce(res, std::string(bundleBytes.begin(), bundleBytes.end()));
                return;
            }
            res.set_content(std::string(bundleBytes.begin(), bundleBytes.end()), "application/octet-stream");
        });
        // Binding comes before the thread starts, so the chosen free port is already known when
        // baseUrl is built from it.
        port = server.bind_to_any_port("127.0.0.1");
        // Listening blocks, hence the thread. The loop after it holds the test back until the
        // server runs, so no request and no stop() can come too early.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        AssetBundleManager::baseUrl = "http://127.0.0.1:" + std::to_string(port) + "/";
        // The active bundle is static and outlives the components. One left over under the same
        // name would answer a download without any request.
        AssetBundleManager::activeAssetBundle.reset();
        AssetBundleManager::activeAssetBundleName.clear();
    }
    void TearDown() override
    {
        AssetBundleManager::activeAssetBundle.reset();
        AssetBundleManager::activeAssetBundleName.clear();
        AssetBundleManager::baseUrl = AssetBundleManager::DefaultBaseUrl;
        // The composed address is static too, and a later manager does not compose it again once
        // it is set. Without this reset the next test would keep asking for this test's port.
        AssetBundleManager::url = AssetBundleManager::DefaultBaseUrl;
        server.stop();
        // TearDown also runs when an ASSERT in SetUp failed before the thread was created, and
        // joining such a thread would throw. When it does run, it must be joined before the
        // members its handlers use are destroyed.
        if (thread.joinable()) thread.join();
        UiKitTest::TearDown();
    }
    // Body and status change together under one lock, so a request cannot be answered with the new
    // body and the old status. They stay in force until the next call.
    void ServeChecksums(std::string body, int status = 200)
    {
        std::lock_guard lock(mutex);
        checksumBody = std::move(body);
        checksumStatus = status;
    }
    // The list the manager last accepted. Tests write it beforehand to stand for an earlier run,
    // and read it afterwards to see whether it was replaced.
    fs::path StoredChecksums() const { return dataDir / "checksum.json"; }
    // Starts a manager and waits until its check is over (the request answered and handled).
    AssetBundleManager* StartManager()
    {
        auto* manager = engine::SceneObject::Create("Bundles")->AddComponent<AssetBundleManager>();
        // Lets the new component start its check; a wait begun before that could end at once.
        Step(1);
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns a pointer.
        EXPECT_TRUE(StepUntil([&] { return !manager->IsCheckingForChanges(); }, kMaxFrames));
        return manager;
    }
    // Puts the zip into the current writing cache as if it had been downloaded earlier. The key is
    // the bundle name plus "-scene", so "games.bundle" in a checksum list belongs to "games-scene"
    // here.
    void CacheBundle(const std::string& key)
    {
        ASSERT_TRUE(engine::BundleCache::Store(key, AssetBundleManager::UnversionedHash, bundleBytes));
    }
    static bool Cached(const std::string& key)
    {
        return engine::BundleCache::IsVersionCached(key, AssetBundleManager::UnversionedHash);
    }

    // Collects what the download callbacks report. Counts rather than flags, so that a callback
    // fired twice fails a comparison with 1.
    struct Outcome {
        int completes = 0, failures = 0;
        std::vector<float> progress;
        bool lastCached = false;
        std::shared_ptr<engine::AssetBundle> bundle;
        bool Done() const { return completes + failures > 0; }
    };
    // The callbacks hold outcome by reference, so it must outlive the routine; tests wait for
    // Done() before it goes out of scope. The host is created on first use and then reused.
    void Download(const std::string& name, Outcome& outcome)
    {
        host = host ? host : engine::SceneObject::Create("Host")->AddComponent<Host>();
        host->StartRoutine(AssetBundleManager::DownloadBundle(
            name, [&](float p) { outcome.progress.push_back(p); },
            [&](std::shared_ptr<engine::AssetBundle> b, bool cached) {
                ++outcome.completes;
                outcome.lastCached = cached;
                outcome.bundle = std::move(b);
            },
            [&] { ++outcome.failures; }));
    }

    // A slow link: pieces 40 ms apart, longer in all than the (shrunk) total time-out.
    static void TrickleOnce(httplib::Response& res, std::string body)
    {
        // One 40 ms gap is a fifth of the 0.2 s limit the slow test sets, so the link is never
        // silent for that long; just the whole transfer exceeds it.
        engine::test::TestServer::Trickle(res, std::move(body), 12, std::chrono::milliseconds(40));
    }

    httplib::Server server;
    std::atomic<bool> slowLink{false};
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    // A valid list without entries, so tests about downloads can start a manager without deleting
    // anything.
    std::string checksumBody = "[]";
    int checksumStatus = 200;
    std::atomic<int> checksumHits{0};
    std::atomic<int> bundleHits{0};
    // Filled before the server thread starts and not changed afterwards, which is why the handlers
    // read it without the lock.
    std::vector<uint8_t> bundleBytes;
    Host* host = nullptr;
};

// Against kNewList, games goes from 1 to 2, notes.txt changes but is no bundle, gone disappears
// and same stays at 7. So games is the one entry whose cached bundle has to go.
const char* kOldList = R"([{"name": "games.bundle", "crc": "1"}, {"name": "notes.txt", "crc": "1"},
                           {"name": "gone.bundle", "crc": "1"}, {"name": "same.bundle", "crc": "7"}])";
const char* kNewList = R"([{"name": "games.bundle", "crc": "2"}, {"name": "notes.txt", "crc": "2"},
                           {"name": "same.bundle", "crc": "7"}])";

TEST_F(LegacyBundleTest, StartComposesTheAddressOnceAndStoresTheFirstList)
{
    ServeChecksums(kOldList);
    StartManager();
    const std::string expected = AssetBundleManager::baseUrl + "com.velmora.test/android/42/";
    EXPECT_EQ(AssetBundleManager::url, expected);
    EXPECT_TRUE(log->Contains("URL CDN: " + expected));
    EXPECT_TRUE(log->Contains("url: " + expected + "checksum.json"));
    auto stored = engine::Files::Read(StoredChecksums());
    ASSERT_TRUE(stored);
    // The stored text must equal the answer byte for byte. The list contains a line break and
    // padding, so writing it back from its parsed form would fail here.
    EXPECT_EQ(*stored, kOldList);
    EXPECT_FALSE(log->Contains("deleting bundle"));
    // Starting the manager also made the data folder the cache that is written to; AddCache
    // supplies the path to compare with.
    EXPECT_EQ(engine::BundleCache::CurrentCacheForWriting().Path(), engine::BundleCache::AddCache(dataDir).Path());

    StartManager(); // a second component does not extend the address again
    EXPECT_EQ(AssetBundleManager::url, expected);
}

TEST_F(LegacyBundleTest, ChangedChecksumDeletesOnlyThatBundle)
{
    ASSERT_TRUE(engine::Files::WriteAtomic(StoredChecksums(), kOldList));
    // The cache has to be chosen before CacheBundle stores into it, and it must be the folder the
    // manager itself selects.
    engine::BundleCache::SetCurrentCacheForWriting(engine::BundleCache::AddCache(dataDir));
    for (const char* key : {"games-scene", "gone-scene", "same-scene"}) CacheBundle(key);
    ServeChecksums(kNewList);
    StartManager();
    EXPECT_FALSE(Cached("games-scene"));
    EXPECT_TRUE(Cached("gone-scene")); // no longer listed: not deleted
    EXPECT_TRUE(Cached("same-scene"));
    EXPECT_TRUE(log->Contains("deleting bundle: games"));
    // Exactly one deletion, although the checksum of notes.txt changed as well.
    EXPECT_EQ(log->Count("deleting bundle"), 1);
    EXPECT_EQ(*engine::Files::Read(StoredChecksums()), kNewList);
}

TEST_F(LegacyBundleTest, OnlyPlainBundleNamesSelectCacheEntries)
{
    // Each entry changes from 1 to 2, so nothing but its name can protect the cached bundle. Two
    // names contain a path, one has no part before the suffix and one has a longer suffix; a loose
    // match would reduce three of them to "games" and delete games-scene.
    const char* oldList = R"([{"name": "../games.bundle", "crc": "1"}, {"name": "bundle", "crc": "1"},
                              {"name": "games.bundlex", "crc": "1"}, {"name": "a/games.bundle", "crc": "1"}])";
    const char* newList = R"([{"name": "../games.bundle", "crc": "2"}, {"name": "bundle", "crc": "2"},
                              {"name": "games.bundlex", "crc": "2"}, {"name": "a/games.bundle", "crc": "2"}])";
    ASSERT_TRUE(engine::Files::WriteAtomic(StoredChecksums(), oldList));
    engine::BundleCache::SetCurrentCacheForWriting(engine::BundleCache::AddCache(dataDir));
    CacheBundle("games-scene");
    ServeChecksums(newList);
    StartManager();
    EXPECT_TRUE(Cached("games-scene"));
    EXPECT_FALSE(log->Contains("deleting bundle"));
    // One message for each of the four names, though each name stands in both the old and the new
    // list.
    EXPECT_EQ(log->Count("AssetBundleManager: ignoring checksum entry"), 4);
}

TEST_F(LegacyBundleTest, ErrorAnswersAndBadListsKeepTheStoredList)
{
    struct Case {
        std::string body;
        int status;
        const char* logged;
    };
    // The first case carries a perfectly good list, so the status alone must reject it. The second
    // is not JSON, and the third is JSON whose name has the wrong type.
    const Case cases[] = {
        {kNewList, 500, ": HTTP Error: "},
        {"<html>maintenance</html>", 200, "does not parse"},
        {R"([{"name": 5}])", 200, "does not parse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Two cases expect the same message, so without clearing, the third would pass on what the
        // second logged.
        log->Clear();
        ASSERT_TRUE(engine::Files::WriteAtomic(StoredChecksums(), kOldList));
        engine::BundleCache::SetCurrentCacheForWriting(engine::BundleCache::AddCache(dataDir));
        CacheBundle("games-scene");
        ServeChecksums(c.body, c.status);
        StartManager();
        EXPECT_EQ(*engine::Files::Read(StoredChecksums()), kOldList);
        EXPECT_TRUE(Cached("games-scene"));
        EXPECT_TRUE(log->Contains(c.logged));
    }
}

TEST_F(LegacyBundleTest, OfflineCheckSendsNothing)
{
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    StartManager();
    EXPECT_TRUE(log->Contains("Internet not working"));
    // Counted by the server itself, so zero proves that no request was sent.
    EXPECT_EQ(checksumHits, 0);
    EXPECT_FALSE(fs::exists(StoredChecksums()));
}

TEST_F(LegacyBundleTest, DownloadReportsProgressThenServesTheActiveAndTheCachedCopy)
{
    StartManager();
    Outcome first;
    Download("games", first);
    ASSERT_TRUE(StepUntil([&] { return first.Done(); }, kMaxFrames));
    ASSERT_EQ(first.completes, 1);
    EXPECT_FALSE(first.lastCached);
    EXPECT_FALSE(first.progress.empty());
    EXPECT_EQ(AssetBundleManager::activeAssetBundle, first.bundle);
    EXPECT_TRUE(log->Contains("Progres: "));
    EXPECT_TRUE(Cached("games-scene"));

    Outcome again;
    const int hits = bundleHits;
    // No frame is stepped before the checks: the routine runs up to its first wait inside
    // StartRoutine, and the active bundle is handed over before any wait.
    Download("games", again);
    EXPECT_EQ(again.completes, 1); // at once, from the active bundle
    EXPECT_TRUE(again.lastCached);
    EXPECT_EQ(bundleHits, hits);

    // Offline with a cached copy: served from the cache, without progress.
    AssetBundleManager::activeAssetBundle->Unload(true);
    // first.bundle still shares ownership, so dropping the static pointer does not destroy the
    // bundle; hence the explicit Unload before it. The name is cleared too, so that nothing but
    // the cache can answer.
    AssetBundleManager::activeAssetBundle.reset();
    AssetBundleManager::activeAssetBundleName.clear();
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Outcome cached;
    Download("games", cached);
    ASSERT_TRUE(StepUntil([&] { return cached.Done(); }, kMaxFrames));
    EXPECT_EQ(cached.completes, 1);
    EXPECT_TRUE(cached.lastCached);
    EXPECT_TRUE(cached.progress.empty());
}

// The checksum list and a bundle that take longer than the total time-out on a slow link are
// still taken whole (the limit is shrunk so that the test takes well under a second).
TEST_F(LegacyBundleTest, ASlowLinkOutlastsTheTotalTimeOut)
{
    // Puts the static limit back even when an ASSERT leaves the test early. It saves the value on
    // construction, so it has to be declared before the limit is changed.
    struct Restore {
        float total = engine::WebRequest::DefaultTimeoutSeconds;
        ~Restore() { engine::WebRequest::DefaultTimeoutSeconds = total; }
    } restore;
    engine::WebRequest::DefaultTimeoutSeconds = 0.2f;
    slowLink = true;
    // The two-byte default list could not be spread over enough 40 ms gaps to pass 0.2 s.
    ServeChecksums(kOldList);
    StartManager();
    EXPECT_TRUE(engine::Files::Read(StoredChecksums()).has_value());
    EXPECT_FALSE(log->Contains("Request timeout"));
    Outcome outcome;
    Download("games", outcome);
    ASSERT_TRUE(StepUntil([&] { return outcome.Done(); }, kMaxFrames));
    EXPECT_EQ(outcome.completes, 1);
    EXPECT_EQ(outcome.failures, 0);
}

TEST_F(LegacyBundleTest, DownloadFailures)
{
    StartManager();
    Outcome missing;
    Download("absent", missing);
    ASSERT_TRUE(StepUntil([&] { return missing.Done(); }, kMaxFrames));
    EXPECT_EQ(missing.failures, 1);
    EXPECT_EQ(AssetBundleManager::activeAssetBundle, nullptr);

    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Outcome offline;
    Download("games", offline);
    // Ten frames are enough because nothing waits for the network. Unlike in the earlier offline
    // test, no copy of games is cached, so the download has to fail.
    ASSERT_TRUE(StepUntil([&] { return offline.Done(); }, 10));
    EXPECT_EQ(offline.failures, 1);
}

TEST_F(LegacyBundleTest, DownloadedCheckLowerCasesButTheDownloadDoesNot)
{
    StartManager();
    CacheBundle("games-scene");
    // "Games" is looked up as games-scene and found. A caller that passes mixed case can thus be
    // told a bundle is there and still see its download fail, so names should be lower-cased
    // first, as the menu item does.
    EXPECT_TRUE(AssetBundleManager::IsBundleDownloaded("Games"));
    EXPECT_FALSE(AssetBundleManager::IsBundleDownloaded("Other"));
    Outcome outcome;
    Download("Games", outcome); // looks for Games-scene, which is not cached
    ASSERT_TRUE(StepUntil([&] { return outcome.Done(); }, kMaxFrames));
    EXPECT_EQ(outcome.failures, 1); // the server only knows "games"
}

TEST_F(LegacyBundleTest, PackedBundlesLoadFromTheStreamingFolder)
{
    engine::Application::SetStreamingAssetsPath(dataDir / "streaming");
    // The loader lower-cases the name: "Menus" below resolves to android/menus.bundle in the
    // streaming folder.
    ASSERT_TRUE(engine::Files::WriteAtomic(dataDir / "streaming" / "android" / "menus.bundle",
                                           std::string(bundleBytes.begin(), bundleBytes.end())));
    host = engine::SceneObject::Create("Host")->AddComponent<Host>();
    std::shared_ptr<engine::AssetBundle> loaded;
    int failures = 0;
    host->StartRoutine(AssetBundleManager::LoadAssetBundle(
        "Menus", [&](std::shared_ptr<engine::AssetBundle> b) { loaded = b; }, [&] { ++failures; }));
    Step(2);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(AssetBundleManager::activeAssetBundle, loaded);
    host->StartRoutine(AssetBundleManager::LoadAssetBundle(
        "Nothing", [&](std::shared_ptr<engine::AssetBundle>) {}, [&] { ++failures; }));
    Step(2);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(log->Contains("Failed to load AssetBundle!nothing"));
    EXPECT_EQ(AssetBundleManager::activeAssetBundle, nullptr); // the other one was unloaded first
}

TEST_F(LegacyBundleTest, ClearCacheWipesTheCacheAndTheDataFolder)
{
    // The cache lies in a subfolder of the data folder, so the wipe has to deal with nested
    // folders as well as loose files.
    auto other = dataDir / "elsewhere";
    engine::BundleCache::SetCurrentCacheForWriting(engine::BundleCache::AddCache(other));
    CacheBundle("games-scene");
    ASSERT_TRUE(engine::Files::WriteAtomic(dataDir / "sub" / "file.txt", "x"));
    ASSERT_TRUE(engine::Files::WriteAtomic(dataDir / "top.txt", "y"));
    auto* clear = engine::SceneObject::Create("Clear")->AddComponent<KernUtils::ClearCache>();
    clear->OnButtonClicked();
    EXPECT_FALSE(Cached("games-scene"));
    // is_empty throws when the path does not exist, so the folder itself has to survive the wipe.
    EXPECT_TRUE(fs::is_empty(dataDir));
    clear->OnButtonClicked(); // an empty folder: only the cache is cleared
    EXPECT_TRUE(fs::is_empty(dataDir));
}

TEST_F(LegacyBundleTest, MenuItemShowsProgressAndOpensTheBundledScene)
{
    engine::RegisterUi(engine->GetRegistry());
    auto* barSource = engine::SceneObject::Create("Bar");
    engine::SceneObject::Create("progress", barSource->GetTransform())->AddComponent<engine::Image>();
    auto blueprint = engine::Prefab::FromObject(barSource);
    engine::Object::DestroyImmediate(barSource);

    RegisterScene("Home");
    // The same name as the scene entry in the zip from SetUp. Registering it makes the switch at
    // the end observable.
    RegisterScene("menu.scene.json");
    engine::SceneManager::LoadScene("Home");
    StartManager();
    auto* icons = engine::SceneObject::Create("IconsMiniGames");
    auto* item = engine::SceneObject::Create("Item", icons->GetTransform())->AddComponent<KernUtils::MenuItemController>();
    item->progresBarBlueprint = blueprint;
    // Upper case on purpose: DownloadContent must lower-case it before asking, since the server
    // answers 404 to "GAMES".
    item->nameOfDownloadingScene = "GAMES";
    // The item creates its bar during this frame, so the blueprint has to be assigned before it.
    // The bar starts at half size and fully transparent.
    Step(1);
    ASSERT_TRUE(item->progresBar);
    EXPECT_EQ(item->progresBar->GetTransform()->LocalScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(item->progresBar->GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);
    item->DownloadContent();
    EXPECT_EQ(item->nameOfDownloadingScene, "games");
    EXPECT_TRUE(StepUntil([] { return ActiveSceneName() == "menu.scene.json"; }, kMaxFrames));
}

TEST_F(LegacyBundleTest, CustomIntroDownloadsTheProductBeforeLeaving)
{
    PelloMi::RegisterInterfaceKitTypes(engine->GetRegistry());
    RegisterScene("Intro");
    RegisterScene("MainMenu");
    engine::SceneManager::LoadScene("Intro");
    StartManager();
    for (const char* product : {"games", "absent"}) {
        SCOPED_TRACE(product);
        // The intro takes the product to download from this asset, so each pass rewrites it:
        // "games" is served, "absent" gets a 404.
        ASSERT_TRUE(engine::Files::WriteAtomic(resources / "BundlesController.asset.json",
                                               std::string(R"({"type": "BundlesController", "fields": {"productName": ")") +
                                                   product + "\"}}"));
        // Otherwise the asset loaded in the first pass could stay in use, and the second pass
        // would ask for games again.
        engine::Resources::UnloadUnusedAssets();
        auto* intro = engine::SceneObject::Create("Intro")->AddComponent<KernUtils::CustomIntroScene>();
        // One bone and an animation of 0.2 s, so that the intro is over quickly.
        intro->rigboneDataAsset = engine::SkeletonData::FromJson(
            R"({"bones": [{"name": "root"}], "animations": {"intro": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.2, "angle": 1}]}}}}})",
            "intro");
        Step(1);
        if (std::string(product) == "games") {
            EXPECT_TRUE(StepUntil([] { return ActiveSceneName() == "MainMenu"; }, kMaxFrames));
            // The second pass ends by checking that Intro is still active, so it has to be active
            // again before that pass begins.
            engine::SceneManager::LoadScene("Intro");
            AssetBundleManager::activeAssetBundle.reset();
            AssetBundleManager::activeAssetBundleName.clear();
            Step(1);
        } else {
            EXPECT_TRUE(StepUntil([&] { return log->Contains("Download failed"); }, kMaxFrames));
            // Further frames after the failure, long enough for a wrong scene change to show
            // itself.
            Step(30);
            EXPECT_EQ(ActiveSceneName(), "Intro");
        }
    }
}

} // namespace
} // namespace uikit_test
