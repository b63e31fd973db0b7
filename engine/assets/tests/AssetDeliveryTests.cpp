/*
 * Runs asset delivery end to end against a local HTTP server that hands out a catalog and two zip
 * bundles made for each test. The fixture computes the catalog's hashes and checksums from the
 * very bytes it serves, so a test causes a failure by changing what is sent or stored, not what is
 * promised. Tests load the catalog first, then load by key, step the engine until the handle is
 * done, and check results, log lines, server hits and the number of loaded bundles. Flags on the
 * fixture cut a response short or slow it down. A second fixture adds a content base and a packed
 * folder to test which files a catalog may name.
 */
#include "engine/assets/AssetDelivery.h"
#include "engine/assets/ContentBase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/assets/tests/TestComponents.h"
#include "engine/core/Files.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/net/AssetBundle.h"
#include "engine/net/BundleCache.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/TestServer.h"
#include "engine/net/tests/ZipMaker.h"
#include "engine/testing/EngineTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine::test {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::json;

// "_notes" holds the catalog key "notes", whose text lies in the other bundle, so building this
// scene proves that both bundles are open. "_speed" is a number here and a text in kBadScene,
// which is well-formed JSON but cannot fill the field.
const char* kScene = R"({"objects": [{"name": "Hero", "components": [{"type": "Mover", "fields": {"_notes": "notes", "_speed": 3}}]}]})";
const char* kBadScene = R"({"objects": [{"name": "Hero", "components": [{"type": "Mover", "fields": {"_speed": "fast"}}]}]})";
const char* kPrefab = R"({"objects": [{"name": "Enemy", "components": [{"type": "Marker", "fields": {"_value": 5}}]}]})";

// A catalog with a scene bundle depending on an assets bundle, served over HTTP.
class AssetDeliveryTest : public EngineTest {
protected:
    // The order matters: the archives need `dataDir` from the base set-up, the routes serve those
    // archives, and the placeholder needs the address of the started server.
    void SetUp() override
    {
        EngineTest::SetUp();
        RegisterTestTypes(*engine);
        scenes = MakeZip(dataDir / "s.zip", {{"Game/Main.kern", kScene}, {"Game/Broken.kern", kBadScene}});
        assets = MakeZip(dataDir / "a.zip", {{"Game/notes.txt", "hello notes"}, {"Game/Enemy.prefab", kPrefab}});
        // A name other than game_scenes.bundle gets the assets archive. Hits are counted before
        // the response is shaped, so cut and slow responses count too; requests for the catalog do
        // not.
        srv.server.Get(R"(/content/(\w+\.bundle))", [this](const httplib::Request& req, httplib::Response& res) {
            ++srv.hits;
            auto& bytes = req.matches[1] == "game_scenes.bundle" ? scenes : assets;
            if (truncate) {
                // The half that is sent is a complete HTTP response of its own, so the transfer
                // succeeds and only the checksum shows that bytes are lacking.
                res.set_content(std::string(bytes.begin(), bytes.begin() + bytes.size() / 2), "application/octet-stream");
                return;
            }
            if (tricklePieces > 0) {
                // Twelve pieces 40 ms apart take about 0.48 s. When a stall is set, the handler
                // blocks in WaitForRelease until the test calls srv.Release().
                TestServer::Trickle(res, std::string(bytes.begin(), bytes.end()), tricklePieces,
                                    std::chrono::milliseconds(40), trickleStallAfter, [this] { srv.WaitForRelease(); });
                return;
            }
            res.set_content(std::string(bytes.begin(), bytes.end()), "application/octet-stream");
        });
        srv.server.Get("/content/catalog.json", [this](const httplib::Request&, httplib::Response& res) {
            // Built anew for each request from the archives as they are now.
            res.set_content(Catalog().dump(), "application/json");
        });
        srv.Start();
        AssetDelivery::SetPlaceholder("Test.Server.BASE", srv.Url("/content"));
        // Drops values evaluated earlier, so that ids are filled with this server's address and
        // not with one a previous test left.
        AssetDelivery::ClearCachedPlaceholderValues();
    }
    void TearDown() override
    {
        srv.Stop();
        EngineTest::TearDown();
    }
    // Makes the location of a bundle. `id` indexes m_InternalIds, and the hash, checksum and size
    // come from the full archive, whatever the server is later told to send.
    Json Bundle(const std::string& name, const std::vector<uint8_t>& bytes, int id)
    {
        return {{"internalId", id}, {"provider", 0}, {"type", 0}, {"primaryKey", name},
                {"data", {{"bundleName", name}, {"hash", Hash128::Compute(std::string(bytes.begin(), bytes.end())).ToString()},
                          {"crc", AssetBundle::ComputeCrc(bytes)}, {"bundleSize", bytes.size()}}}};
    }
    // Keys, dependencies and ids are all indices. "Main.kern" names location 2, whose internalId 2
    // is "Game/Main.kern" and whose dependencies 0 and 1 are the two bundles; "notes" names
    // location 3, which needs bundle 1 alone. Inserting a location or an id shifts the numbers
    // that follow, so all references to them must move too.
    Json Catalog()
    {
        return {{"m_LocatorId", "game"},
                {"m_InternalIds", {std::string("{Test.Server.BASE}/game_scenes.bundle"), std::string("{Test.Server.BASE}/game_assets.bundle"),
                                   "Game/Main.kern", "Game/notes.txt", "Game/Enemy.prefab", "Game/Broken.kern",
                                   "{Unknown.Value}/x.bundle"}},
                {"m_ProviderIds", {"AssetBundleProvider", "BundledAssetProvider", "SceneProvider"}},
                {"m_ResourceTypes", {"AssetBundle", "Scene", "TextAsset", "Prefab"}},
                {"m_Locations",
                 {Bundle("game_scenes.bundle", scenes, 0), Bundle("game_assets.bundle", assets, 1),
                  {{"internalId", 2}, {"provider", 2}, {"type", 1}, {"dependencies", {0, 1}}},
                  {{"internalId", 3}, {"provider", 1}, {"type", 2}, {"dependencies", {1}}},
                  {{"internalId", 4}, {"provider", 1}, {"type", 3}, {"dependencies", {1}}},
                  {{"internalId", 5}, {"provider", 2}, {"type", 1}, {"dependencies", {0, 1}}},
                  {{"internalId", 6}, {"provider", 0}, {"type", 0}, {"data", {{"bundleName", "x.bundle"}, {"bundleSize", 10}}}}}},
                {"m_Keys",
                 {{{"key", "Main.kern"}, {"locations", {2}}},
                  {{"key", "notes"}, {"locations", {3}}},
                  {{"key", "enemy"}, {"locations", {4}}},
                  {{"key", "broken"}, {"locations", {5}}},
                  {{"key", "unknown"}, {"locations", {6}}}}}};
    }
    template <class T>
    void Wait(const AsyncOperationHandle<T>& handle)
    {
        // Downloads take real time while steps are quick, hence a limit far above the 1000 or 100
        // used for waits without a download. A failed ASSERT leaves only this helper; the test
        // that called it goes on.
        ASSERT_TRUE(StepUntil([&] { return handle.IsDone(); }, 2'000'000));
    }
    // Loads the text asset of `key`, checks that it reads `expected` and releases it.
    void ExpectText(const std::string& key, const std::string& expected)
    {
        auto text = AssetDelivery::LoadAssetAsync<TextAsset>(key);
        Wait(text);
        ASSERT_EQ(text.Status(), AsyncOperationStatus::Succeeded) << text.OperationException();
        EXPECT_EQ(text.Result()->Text(), expected);
        text.Release();
    }
    std::shared_ptr<ResourceLocator> LoadCatalog()
    {
        auto h = AssetDelivery::LoadContentCatalogAsync(srv.Url("/content/catalog.json"));
        Wait(h);
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        EXPECT_EQ(h.Status(), AsyncOperationStatus::Succeeded) << h.OperationException();
        return h.Result();
    }

    TestServer srv;
    std::vector<uint8_t> scenes, assets;
    bool truncate = false;
    // A slow link: bundles come in this many pieces, 40 ms apart (0: at once); with a stall,
    // nothing more comes after that many.
    size_t tricklePieces = 0, trickleStallAfter = 0;
};

TEST_F(AssetDeliveryTest, PlaceholdersComeFromNamedValuesOnly)
{
    auto locator = LoadCatalog();
    // Dependencies keep the catalog's order, so [0] is the scenes bundle. Its id has the
    // placeholder filled, while InternalIds() keeps the raw text.
    auto bundles = AssetDelivery::Locate("Main.kern")[0]->Dependencies;
    EXPECT_EQ(bundles[0]->InternalId, srv.Url("/content/game_scenes.bundle"));
    EXPECT_EQ(locator->InternalIds()[0], "{Test.Server.BASE}/game_scenes.bundle"); // as the catalog holds it
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "{Unknown.Value}/x.bundle"));
    // An unknown placeholder stays, and its bundle cannot be fetched.
    auto download = AssetDelivery::DownloadDependenciesAsync("unknown");
    Wait(download);
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed);
    // Cached values stay until cleared.
    AssetDelivery::SetPlaceholder("Test.Server.BASE", "http://elsewhere");
    // A value that is set anew applies at once, although the old one was already used for the
    // catalog's ids.
    EXPECT_EQ(AssetDelivery::EvaluateString("{Test.Server.BASE}/a"), "http://elsewhere/a");
    // The function counts its own calls. Two uses in one string give "11" and not "12", as the
    // first result is cached; after the clear it is called a second time and gives "2".
    AssetDelivery::RegisterPlaceholder("Test.Counter", [n = 0]() mutable { return std::to_string(++n); });
    EXPECT_EQ(AssetDelivery::EvaluateString("{Test.Counter}{Test.Counter}"), "11");
    AssetDelivery::ClearCachedPlaceholderValues();
    EXPECT_EQ(AssetDelivery::EvaluateString("{Test.Counter}"), "2");
    // A brace that is never closed is plain text, not a placeholder.
    EXPECT_EQ(AssetDelivery::EvaluateString("{not closed"), "{not closed");
}

TEST_F(AssetDeliveryTest, HeldBackSceneActivatesLaterAndReleaseUnloadsIt)
{
    LoadCatalog();
    // A scene that must outlive the additive one: "Menu" has to be there after the load and still
    // after the release.
    SceneManager::LoadSceneFromBuilder("Menu", [](Scene&) { SceneObject::Create("Menu"); }, LoadSceneMode::Single);
    Step(2);
    auto handle = AssetDelivery::LoadSceneAsync("Main.kern", LoadSceneMode::Additive, false);
    Wait(handle);
    // With activation held back the handle succeeds once the scene is ready to be activated, not
    // once it is loaded. The five steps that follow show that time alone does not activate it.
    ASSERT_EQ(handle.Status(), AsyncOperationStatus::Succeeded) << handle.OperationException();
    Step(5);
    EXPECT_FALSE(handle.Result().IsLoaded()); // waits for activation
    EXPECT_FALSE(SceneObject::Find("Hero"));
    auto activation = handle.Result().ActivateAsync();
    ASSERT_TRUE(StepUntil([&] { return activation->IsDone(); }, 1000));
    ASSERT_TRUE(handle.Result().IsLoaded());
    auto* hero = SceneObject::Find("Hero");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->GetComponent<Mover>()->_notes->Text(), "hello notes"); // from the other bundle
    EXPECT_TRUE(SceneObject::Find("Menu"));
    EXPECT_EQ(AssetDelivery::LoadedBundleCount(), 2);

    handle.Release(); // the scene goes, and its bundles
    Step(3);
    EXPECT_FALSE(SceneObject::Find("Hero"));
    EXPECT_TRUE(SceneObject::Find("Menu"));
    EXPECT_EQ(AssetDelivery::LoadedBundleCount(), 0);
}

TEST_F(AssetDeliveryTest, ReleasingAHeldBackSceneDoesNotBlockLaterLoads)
{
    LoadCatalog();
    // The handle is released without ever being activated. If the held-back load kept its place in
    // the scene manager, "Later" would wait behind it and not finish within the limit.
    auto held = AssetDelivery::LoadSceneAsync("Main.kern", LoadSceneMode::Additive, false);
    Wait(held);
    held.Release();
    auto later = SceneManager::LoadSceneFromBuilder("Later", [](Scene&) { SceneObject::Create("Later"); }, LoadSceneMode::Additive);
    ASSERT_TRUE(StepUntil([&] { return later->IsDone(); }, 100));
    Step(3);
    EXPECT_TRUE(SceneObject::Find("Later"));
    // The held scene must not be built after all when the next load runs, and its bundles must be
    // given back.
    EXPECT_FALSE(SceneObject::Find("Hero"));
    EXPECT_EQ(AssetDelivery::LoadedBundleCount(), 0);
}

TEST_F(AssetDeliveryTest, ASingleLoadReplacingTheSceneReleasesItsBundles)
{
    LoadCatalog();
    auto handle = AssetDelivery::LoadSceneAsync("Main.kern", LoadSceneMode::Single);
    Wait(handle);
    EXPECT_EQ(AssetDelivery::LoadedBundleCount(), 2);
    // The handle is still held here: it is the scene's end, not Release, that has to give the two
    // bundles back.
    SceneManager::LoadSceneFromBuilder("Other", [](Scene&) {}, LoadSceneMode::Single);
    Step(3);
    EXPECT_FALSE(handle.Result().IsLoaded());
    EXPECT_EQ(AssetDelivery::LoadedBundleCount(), 0);
    handle.Release(); // nothing more to give back, and no error
    EXPECT_FALSE(log->Contains(LogLevel::Error, "already released"));
}

TEST_F(AssetDeliveryTest, ASceneThatFailsToBuildFailsItsHandleAndLeavesNothing)
{
    LoadCatalog();
    // The bundles download and open as they should; the build fails on the text "fast" in a number
    // field. The error therefore has to travel from the builder into the handle, and the bundles
    // opened for the build must close again.
    auto handle = AssetDelivery::LoadSceneAsync("broken", LoadSceneMode::Additive);
    Wait(handle);
    EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
    EXPECT_THAT(handle.OperationException(), HasSubstr("_speed: expected a number"));
    Step(3);
    EXPECT_EQ(SceneManager::GetSceneByName("Broken"), nullptr);
    EXPECT_FALSE(SceneObject::Find("Hero"));
    EXPECT_EQ(AssetDelivery::LoadedBundleCount(), 0);
}

TEST_F(AssetDeliveryTest, TruncatedDownloadsFailAndAreNotCached)
{
    LoadCatalog();
    truncate = true;
    auto download = AssetDelivery::DownloadDependenciesAsync("Main.kern");
    Wait(download);
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed);
    EXPECT_THAT(download.OperationException(), HasSubstr("CRC mismatch"));
    // Bytes that fail the checksum must not reach the cache, or every later load would find them
    // there.
    EXPECT_TRUE(BundleCache::GetCachedVersions("game_scenes.bundle").empty());
    auto scene = AssetDelivery::LoadSceneAsync("Main.kern", LoadSceneMode::Additive);
    Wait(scene);
    EXPECT_EQ(scene.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(AssetDelivery::LoadedBundleCount(), 0);

    truncate = false;
    // "Main.kern" and "notes" share the assets bundle. The second argument makes the handle
    // release itself when done, which is why it is no longer valid although its status can still
    // be read.
    auto again = AssetDelivery::DownloadDependenciesAsync(std::vector<std::string>{"Main.kern", "notes"}, true);
    Wait(again);
    EXPECT_EQ(again.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_FALSE(again.IsValid()); // released itself
    EXPECT_EQ(BundleCache::GetCachedVersions("game_scenes.bundle").size(), 1u);
    // Taken after the download, so an unchanged count proves that the scene load asked the server
    // for nothing.
    int hits = srv.hits;
    auto fromCache = AssetDelivery::LoadSceneAsync("Main.kern", LoadSceneMode::Additive);
    Wait(fromCache);
    EXPECT_EQ(fromCache.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(srv.hits, hits); // served by the bundle cache
    // Comes last, since it empties the cache that the load above relies on. The scene is still
    // loaded at this point, and the entry is gone without another step.
    AssetDelivery::ClearDependencyCacheAsync("Main.kern");
    EXPECT_TRUE(BundleCache::GetCachedVersions("game_scenes.bundle").empty());
}

// A bundle the content cache stored is read from its file only while its bytes match the
// catalog's checksum: a copy with one byte of an entry changed (still a readable archive) is
// downloaded again, and the bytes that come down are the ones stored.
TEST_F(AssetDeliveryTest, AStoredBundleWithOneByteChangedIsDownloadedAgain)
{
    LoadCatalog();
    std::vector<uint8_t> damaged = scenes;
    const std::string name = "Game/Main.kern";
    // In a zip the entry's local header comes before the central directory that repeats its name,
    // so the first match is the local one. The name starts 30 bytes into that header, after its
    // fixed part.
    auto at = std::search(damaged.begin(), damaged.end(), name.begin(), name.end());
    ASSERT_NE(at, damaged.end());
    const size_t header = size_t(at - damaged.begin()) - 30; // the entry's local header
    ASSERT_EQ(damaged[header], 'P');
    ASSERT_EQ(damaged[header + 1], 'K');
    // The lengths of the name and the extra field are little-endian 16-bit values at offsets 26
    // and 28, and the entry's data follows both. For the 14 characters of "Game/Main.kern" and no
    // extra field, that is header + 44.
    const size_t data = header + 30 + (damaged[header + 26] | damaged[header + 27] << 8) +
                        (damaged[header + 28] | damaged[header + 29] << 8);
    damaged[data + 1] ^= 0x01;
    // The damage must leave the archive readable. Otherwise a failure to open it would cause the
    // new download, and the checksum would go untested.
    ASSERT_TRUE(AssetBundle::IsValidArchive(damaged)) << "damaged in an entry's bytes only";
    const auto stored = dataDir / "stored" / "game_scenes.bundle";
    ASSERT_TRUE(Files::WriteAtomic(stored, std::string(damaged.begin(), damaged.end())));
    // Offers the damaged file for the scenes bundle only, so the assets bundle comes from the
    // server in the usual way.
    AssetDelivery::SetLocalCopyFinder([stored](const std::string& url) {
        return url.ends_with("/game_scenes.bundle") ? stored.string() : std::string();
    });

    const int hits = srv.hits;
    auto scene = AssetDelivery::LoadSceneAsync("Main.kern", LoadSceneMode::Additive);
    Wait(scene);
    EXPECT_EQ(scene.Status(), AsyncOperationStatus::Succeeded) << scene.OperationException();
    EXPECT_TRUE(SceneObject::Find("Hero"));
    EXPECT_EQ(srv.hits, hits + 2) << "the damaged scenes bundle and the assets bundle, which has no stored copy";
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "the stored copy of game_scenes.bundle at " + stored.string() + " is damaged"));
    const std::string good(scenes.begin(), scenes.end());
    // The cache is searched by the hash the catalog promises, and the content is compared as well,
    // so damaged bytes stored under the right hash would still be noticed.
    auto cached = BundleCache::FindCachedFile("game_scenes.bundle", Hash128::Compute(good));
    ASSERT_TRUE(cached);
    EXPECT_EQ(Files::Read(*cached), good);
    // The finder is set on AssetDelivery itself and not on the fixture, so it is taken out again
    // before the next test.
    AssetDelivery::SetLocalCopyFinder({});
}

TEST_F(AssetDeliveryTest, PrefabsInstantiateByKeyAndInitializeHasAnEmptyMainCatalog)
{
    LoadCatalog();
    auto instance = AssetDelivery::InstantiateAsync("enemy");
    Wait(instance);
    ASSERT_EQ(instance.Status(), AsyncOperationStatus::Succeeded) << instance.OperationException();
    EXPECT_EQ(instance.Result()->Name(), "Enemy(Clone)");
    EXPECT_EQ(instance.Result()->GetComponent<Marker>()->_value, 5);
    instance.Release();

    auto init = AssetDelivery::InitializeAsync();
    Wait(init);
    EXPECT_EQ(init.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(init.Result()->LocatorId(), "AssetDeliveryMainContentCatalog");
    auto second = AssetDelivery::InitializeAsync();
    // A second call returns the same operation instead of starting another.
    EXPECT_EQ(second, init);

    auto text = AssetDelivery::LoadAssetAsync<TextAsset>("notes");
    Wait(text);
    EXPECT_EQ(text.Result()->Text(), "hello notes");
    // The key exists, but its only location is a TextAsset. Asking for another type must fail the
    // handle and not hand out the text under the wrong type.
    auto wrongType = AssetDelivery::LoadAssetAsync<Prefab>("notes");
    Wait(wrongType);
    EXPECT_EQ(wrongType.Status(), AsyncOperationStatus::Failed);
    text.Release();
}

TEST_F(AssetDeliveryTest, MalformedCatalogsFailClearly)
{
    // In order: text that is not JSON, an id that is not a string, an index past the end of the
    // ids, and dependency cycles of one, two and three locations. The last has no keys at all, so
    // cycles must be looked for among the locations themselves and not just from the keys.
    for (const char* body : {"not json", R"({"m_InternalIds": [1]})", R"({"m_Locations": [{"internalId": 9}], "m_Keys": []})",
                             R"({"m_InternalIds": ["a"], "m_Locations": [{"internalId": 0, "dependencies": [0]}], "m_Keys": []})",
                             // A cycle through two or three locations (each load of it leaked them).
                             R"({"m_InternalIds": ["a"], "m_Locations": [{"internalId": 0, "dependencies": [1]},
                                 {"internalId": 0, "dependencies": [0]}], "m_Keys": [{"key": "k", "locations": [0]}]})",
                             R"({"m_InternalIds": ["a"], "m_Locations": [{"internalId": 0, "dependencies": [1]},
                                 {"internalId": 0, "dependencies": [2]}, {"internalId": 0, "dependencies": [0]}], "m_Keys": []})"}) {
        ASSERT_TRUE(Files::WriteAtomic(dataDir / "bad.json", body));
        auto h = AssetDelivery::LoadContentCatalogAsync((dataDir / "bad.json").string());
        Wait(h);
        EXPECT_EQ(h.Status(), AsyncOperationStatus::Failed) << body;
        EXPECT_THAT(h.OperationException(), HasSubstr("content catalog")) << body;
    }
    // One check after the loop is enough: a locator registered by any of the bodies would still be
    // listed.
    EXPECT_TRUE(AssetDelivery::ResourceLocators().empty());
}

// On a slow link a bundle takes longer than the total time-out while its bytes keep coming:
// only a stall ends it. Both limits are shrunk so that the test takes well under a second.
TEST_F(AssetDeliveryTest, BundlesOnASlowLinkOutlastTheTotalTimeOutAndOnlyAStallEndsThem)
{
    // The limits are static and shared by later tests. The destructor puts them back even when a
    // failed ASSERT leaves the test early.
    struct Restore {
        float total = WebRequest::DefaultTimeoutSeconds, idle = WebRequest::DefaultIdleTimeoutSeconds;
        ~Restore()
        {
            WebRequest::DefaultTimeoutSeconds = total;
            WebRequest::DefaultIdleTimeoutSeconds = idle;
        }
    } restore;
    // A bundle takes about 0.48 s, past the total limit of 0.2 s, while the 0.04 s between pieces
    // stays well under the idle limit of 0.3 s. New values must keep both relations, or the test
    // no longer tells the two limits apart.
    WebRequest::DefaultTimeoutSeconds = 0.2f;
    WebRequest::DefaultIdleTimeoutSeconds = 0.3f;
    LoadCatalog();
    tricklePieces = 12; // about half a second per bundle
    // Fetches the assets bundle alone. The scenes bundle is still not cached, so the scene load
    // below has to go over the link that stalls.
    auto download = AssetDelivery::DownloadDependenciesAsync("notes");
    Wait(download);
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Succeeded) << download.OperationException();
    ExpectText("notes", "hello notes");
    // A scene bundle that stops arriving half-way fails by the idle time-out.
    trickleStallAfter = 6;
    auto scene = AssetDelivery::LoadSceneAsync("Main.kern", LoadSceneMode::Single);
    Wait(scene);
    EXPECT_EQ(scene.Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "no byte moved for"));
    // Lets the stalled handler out of WaitForRelease before TearDown stops the server.
    srv.Release();
}

TEST_F(AssetDeliveryTest, EngineGoingAwayMidLoadLeavesNothingRunning)
{
    LoadCatalog();
    auto handle = AssetDelivery::LoadSceneAsync("Main.kern", LoadSceneMode::Single);
    // A single step starts the load without finishing it, so the engine goes while work is under
    // way.
    Step();
    RestartEngine();
    // The handle outlives its engine and stays unfinished: it reports neither success nor failure.
    // The steps at the end run the new engine, where anything left over from the old load would
    // show itself.
    EXPECT_FALSE(handle.IsDone());
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    Step(5);
}

// A waiter that holds its own operation (a completion callback keeping the handle it is given,
// a typed load chained to its untyped one) is let go when the engine goes before the load ends,
// so the operation is freed with its last handle instead of keeping itself.
TEST_F(AssetDeliveryTest, AnOperationTheEngineLeftUnfinishedIsFreedWithItsLastHandle)
{
    LoadCatalog();
    // Slows the bundles to about half a second, so the one step below cannot complete either load.
    // It is set after the catalog has loaded.
    tricklePieces = 12;
    auto text = AssetDelivery::LoadAssetAsync<TextAsset>("notes");
    text.Completed([](AsyncOperationHandle<std::shared_ptr<TextAsset>>) {});
    auto scene = AssetDelivery::LoadSceneAsync("Main.kern", LoadSceneMode::Single);
    scene.Completed([](AsyncOperationHandle<SceneInstance>) {});
    Step();
    // Weak pointers watch the states without keeping them alive. Once `text` and `scene` are
    // emptied, anything still holding a state would be a waiter that holds itself.
    std::weak_ptr<detail::OperationStateBase> textState = text.GetState(), sceneState = scene.GetState();
    RestartEngine();
    EXPECT_FALSE(text.IsDone());
    EXPECT_FALSE(scene.IsDone());
    text = {};
    scene = {};
    EXPECT_TRUE(textState.expired());
    EXPECT_TRUE(sceneState.expired());
    srv.Release();
}

// A task that waits for an operation the engine leaves unfinished ends canceled when the engine
// goes, and its frame lets go of the operation: nothing of the load stays for the process's life.
TEST_F(AssetDeliveryTest, ATaskWaitingOnAnOperationTheEngineLeftUnfinishedEndsCanceled)
{
    LoadCatalog();
    tricklePieces = 12;
    std::weak_ptr<detail::OperationStateBase> textState;
    bool resumedPastTheWait = false;
    // The coroutine reaches its captures through this closure object, so the closure has to be a
    // named local that outlives the task.
    auto wait = [&]() -> Task<> {
        auto text = AssetDelivery::LoadAssetAsync<TextAsset>("notes");
        textState = text.GetState();
        // The frame's `text` is the only handle. When the engine goes, the wait ends by
        // cancellation, the line after it never runs, and the frame lets go of the operation.
        co_await text;
        resumedPastTheWait = true;
    };
    auto task = wait();
    Step();
    // Makes sure the task is really waiting; a load that had already finished would prove nothing
    // about cancellation.
    ASSERT_FALSE(task.IsCompleted());
    RestartEngine();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(resumedPastTheWait);
    EXPECT_TRUE(textState.expired());
    srv.Release();
}

} // namespace
} // namespace engine::test

namespace engine::test {
namespace {

// With a content base declared, a catalog reaches only files under it or in the packed folders.
class ContentBaseTest : public AssetDeliveryTest {
protected:
    // Runs after the base set-up, which starts the server whose address becomes the content base.
    // The old streaming path is saved before it is replaced.
    void SetUp() override
    {
        AssetDeliveryTest::SetUp();
        packed = dataDir / "packed";
        std::filesystem::create_directories(packed);
        previousStreaming = Application::StreamingAssetsPath();
        Application::SetStreamingAssetsPath(packed);
        ASSERT_TRUE(Files::WriteAtomic(packed / "note.txt", "packed note"));
        ContentBase::Set(srv.Url("/content/"));
    }
    void TearDown() override
    {
        // Both settings are global to the process, so they are undone here before the base fixture
        // takes the server and the engine down.
        ContentBase::Set("");
        Application::SetStreamingAssetsPath(previousStreaming);
        AssetDeliveryTest::TearDown();
    }
    // A catalog of one loose text file (or one bundle) at `id`, written under the packed folder.
    std::string LooseCatalog(const std::string& id, bool bundle)
    {
        // A bundle and a loose text file go through different providers, so the cases can check
        // both ways of naming a file. Each call overwrites the same loose.json, so a load must be
        // done before the next catalog is written.
        Json location = bundle ? Json{{"internalId", 0}, {"provider", 0}, {"type", 0}, {"data", {{"bundleName", "x.bundle"}}}}
                               : Json{{"internalId", 0}, {"provider", 1}, {"type", 1}};
        Json catalog = {{"m_LocatorId", "loose"},
                        {"m_InternalIds", {id}},
                        {"m_ProviderIds", {"AssetBundleProvider", "LegacyResourcesProvider"}},
                        {"m_ResourceTypes", {"AssetBundle", "TextAsset"}},
                        {"m_Locations", {location}},
                        {"m_Keys", {{{"key", "it"}, {"locations", {0}}}}}};
        auto path = packed / "loose.json";
        EXPECT_TRUE(Files::WriteAtomic(path, catalog.dump()));
        return path.string();
    }
    // A catalog naming the packed note loads, and the note reads as written.
    void ExpectThePackedNoteLoads()
    {
        auto loose = AssetDelivery::LoadContentCatalogAsync(LooseCatalog((packed / "note.txt").string(), false));
        Wait(loose);
        ASSERT_EQ(loose.Status(), AsyncOperationStatus::Succeeded) << loose.OperationException();
        ExpectText("it", "packed note");
    }
    std::filesystem::path packed, previousStreaming;
};

TEST_F(ContentBaseTest, CatalogsNamingFilesOutsideTheContentBaseDoNotLoad)
{
    // The same host and path on the next port, which makes it a different server.
    const std::string otherPort = "http://127.0.0.1:" + std::to_string(srv.port + 1) + "/content/x.bundle";
    struct Case {
        std::string id;
        bool bundle;
    };
    // Each id leaves the allowed places in its own way: absolute paths, ".." steps, the same steps
    // written as %2e%2e, a folder that merely begins with the base's name ("/contentx" against
    // "/content/"), and another host, port or scheme. In the last one the text before "@" is user
    // information, so the host is the part after it.
    const Case outside[] = {
        {"/etc/passwd", false},
        {"file:///etc/passwd", false},
        {(packed / "../../../../etc/passwd").string(), false},
        {"../../../../../../etc/passwd", false},
        {"file://" + packed.string() + "/%2e%2e/%2e%2e/etc/passwd", false},
        {srv.Url("/content/../secret.txt"), false},
        {srv.Url("/content/%2e%2e/admin/x.bundle"), true},
        {srv.Url("/contentx/x.bundle"), true},
        {"http://evil.example/content/x.bundle", true},
        {otherPort, true},
        {"https://127.0.0.1:" + std::to_string(srv.port) + "/content/x.bundle", true},
        {"http://127.0.0.1:" + std::to_string(srv.port) + "@evil.example/content/x.bundle", true},
    };
    for (const auto& c : outside) {
        // Cleared for each case, so that a message from the one before cannot satisfy the check.
        // Different rules refuse different ids, hence the three accepted messages.
        log->Clear();
        auto h = AssetDelivery::LoadContentCatalogAsync(LooseCatalog(c.id, c.bundle));
        Wait(h);
        EXPECT_EQ(h.Status(), AsyncOperationStatus::Failed) << c.id;
        EXPECT_TRUE(log->Contains(LogLevel::Error, "outside the content base") ||
                    log->Contains(LogLevel::Error, "is not on the content server") ||
                    log->Contains(LogLevel::Error, "is not a plain path"))
            << c.id;
        // Holds only while no other catalog is loaded, so the catalogs that should load come after
        // the loop.
        EXPECT_TRUE(AssetDelivery::ResourceLocators().empty()) << c.id;
    }
    // The content server's own catalog and a packed loose file still load.
    LoadCatalog();
    // Shows that the rules do not simply refuse everything: the server's catalog and a packed file
    // both pass while the base is set.
    ExpectThePackedNoteLoads();
    // A catalog from elsewhere does not load either.
    auto foreign = AssetDelivery::LoadContentCatalogAsync("file:///etc/passwd");
    Wait(foreign);
    EXPECT_EQ(foreign.Status(), AsyncOperationStatus::Failed);
}


TEST_F(ContentBaseTest, WithNoContentBaseACatalogStillReadsOnlyFilesInThePackedFolders)
{
    // Undoes the base that SetUp declared, leaving the packed folder as the only place a catalog
    // may name files in.
    ContentBase::Set("");
    const std::string outside[] = {
        "/etc/passwd",
        "file:///etc/passwd",
        (dataDir / "elsewhere.txt").string(),
        (packed / "../../../../etc/passwd").string(),
        "../../../../../../etc/passwd",
        "file://" + packed.string() + "/%2e%2e/%2e%2e/etc/passwd",
    };
    // The file really exists, next to the packed folder but not in it, so its refusal is due to
    // where it lies and not to its absence.
    ASSERT_TRUE(Files::WriteAtomic(dataDir / "elsewhere.txt", "not packed"));
    for (const auto& id : outside) {
        log->Clear();
        auto h = AssetDelivery::LoadContentCatalogAsync(LooseCatalog(id, false));
        Wait(h);
        EXPECT_EQ(h.Status(), AsyncOperationStatus::Failed) << id;
        EXPECT_TRUE(log->Contains(LogLevel::Error, "outside the app's packed folders") ||
                    log->Contains(LogLevel::Error, "is not a plain path"))
            << id;
        EXPECT_TRUE(AssetDelivery::ResourceLocators().empty()) << id;
    }
    // The packed folder stays readable without a content base.
    ExpectThePackedNoteLoads();
}

} // namespace
} // namespace engine::test
