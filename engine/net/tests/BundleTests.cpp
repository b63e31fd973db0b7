/*
 * Runs bundle downloads and the on-disk bundle cache end to end against a local HTTP server, and
 * checks the bundle checksum against a separate bit-by-bit one. The fixture builds one zip, serves
 * it and counts the requests for it, so a test can tell a cached answer from a transfer by the
 * count alone. A request goes through Fetch, which steps the engine until the operation is done;
 * the bundle is then taken from its download handler. A bundle's name can be loaded only once at a
 * time, so a test that wants a second fetch to succeed unloads the first. The persistence tests
 * restart the engine over the same data folder.
 */
#include "engine/net/AssetBundle.h"
#include "engine/net/AssetBundleManifest.h"
#include "engine/net/AssetBundleRequest.h"
#include "engine/net/BundleCache.h"
#include "engine/net/DownloadHandlerAssetBundle.h"
#include "engine/net/WebRequest.h"
#include "engine/testing/TestServer.h"
#include "engine/net/tests/ZipMaker.h"
#include "engine/testing/EngineTest.h"

#include <gmock/gmock.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using R = WebRequestResult;

class BundleTest : public EngineTest {
protected:
    void SetUp() override
    {
        // The base set-up runs before dataDir is first used below.
        EngineTest::SetUp();
        AssetBundleManifest manifest;
        manifest.Add("game_scenes.bundle", Hash128(1, 2), {"game_assets.bundle"});
        manifest.Add("game_assets.bundle", Hash128(3, 4), {});
        // One scene, one plain text and the manifest, so the tests can tell scene entries from the
        // rest. The hashes in the manifest are only values to read back: requests pass other
        // hashes for the same bundle and still succeed.
        bundleBytes = MakeZip(dataDir / "scratch.zip", {{"Assets/Game/Main.scene.json", R"({"objects":[]})"},
                                                        {"Assets/Game/note.txt", "a note"},
                                                        {AssetBundleManifest::EntryName, manifest.ToJson()}});
        ASSERT_FALSE(bundleBytes.empty());
        // Routes match on the path alone, so a URL ending in "?v=1" is answered and counted here
        // too.
        srv.server.Get("/b/game_scenes.bundle", [this](const httplib::Request&, httplib::Response& res) {
            ++srv.hits;
            res.set_content(std::string(bundleBytes.begin(), bundleBytes.end()), "application/octet-stream");
        });
        // Starts with the letters of a zip signature but holds no archive. It leaves srv.hits
        // alone.
        srv.server.Get("/b/broken.bundle", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("PK not really", "application/octet-stream");
        });
        srv.Start();
    }
    void TearDown() override
    {
        // The server has to stop before the fixture's members go: bundleBytes is declared after
        // srv and is therefore destroyed first, while the route's handler reads it on a server
        // thread.
        srv.Stop();
        EngineTest::TearDown();
    }
    // Checks only that the request finishes, not that it succeeds, since some tests want a
    // failure; callers look at GetResult themselves. EXPECT is used because an ASSERT returns void
    // and cannot stand in a function with a result, so after a timeout the unfinished request is
    // still returned.
    std::shared_ptr<WebRequest> Fetch(std::shared_ptr<WebRequest> request)
    {
        auto op = request->SendWebRequest();
        EXPECT_TRUE(StepUntil([&] { return op->IsDone(); }, 2'000'000));
        return request;
    }

    TestServer srv;
    // Kept for the whole test: the handler copies it into each response, and tests compare the
    // cache's size and the CRC with it.
    std::vector<uint8_t> bundleBytes;
};

TEST_F(BundleTest, DownloadedBundleListsEntriesAndLoadsItsManifest)
{
    auto request = Fetch(WebRequest::GetAssetBundle(srv.Url("/b/game_scenes.bundle")));
    ASSERT_EQ(request->GetResult(), R::Success) << request->Error();
    auto bundle = DownloadHandlerAssetBundle::GetContent(*request);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->GetName(), "game_scenes.bundle");
    // The manifest and the note are entries as well, but only the scene is listed as one.
    EXPECT_THAT(bundle->GetAllScenePaths(), ElementsAre("Assets/Game/Main.scene.json"));
    EXPECT_TRUE(bundle->IsStreamedSceneAssetBundle());
    EXPECT_EQ(bundle->ReadText("Assets/Game/note.txt"), "a note");
    EXPECT_FALSE(bundle->ReadBytes("nothing").has_value());
    EXPECT_THAT(AssetBundle::GetAllLoadedAssetBundles(), ElementsAre(bundle));

    // The operation is never done within the call, even though the bundle is already loaded; it
    // takes one engine step to finish.
    auto load = bundle->LoadAssetAsync<AssetBundleManifest>(AssetBundleManifest::EntryName);
    EXPECT_FALSE(load->IsDone());
    Step();
    ASSERT_TRUE(load->IsDone());
    auto manifest = load->GetAsset<AssetBundleManifest>();
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->GetAssetBundleHash("game_scenes.bundle"), Hash128(1, 2));
    EXPECT_THAT(manifest->GetAllDependencies("game_scenes.bundle"), ElementsAre("game_assets.bundle"));
    // Compares the objects' identity: a later synchronous load hands back the manifest already
    // loaded, not a second one parsed from the entry.
    EXPECT_EQ(bundle->LoadAsset<AssetBundleManifest>(AssetBundleManifest::EntryName), manifest);

    // While it is loaded, the same name cannot be loaded again.
    auto again = Fetch(WebRequest::GetAssetBundle(srv.Url("/b/game_scenes.bundle")));
    // The transfer itself works; the request fails when its data is turned into a bundle.
    EXPECT_EQ(again->GetResult(), R::DataProcessingError);
    EXPECT_THAT(again->Error(), ::testing::HasSubstr("already loaded"));

    bool unloaded = false;
    // The listener stores the flag it is given over an initial false, so the check below proves
    // both that it ran and that it received true.
    bundle->AddUnloadListener([&](bool all) { unloaded = all; });
    bundle->Unload(true);
    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_FALSE(bundle->ReadText("Assets/Game/note.txt").has_value());
}

TEST_F(BundleTest, HashedBundleIsCachedAndServedWithoutTransfer)
{
    auto cache = BundleCache::AddCache(dataDir / "Httx" / "BundlesCache");
    ASSERT_TRUE(cache.Valid());
    EXPECT_EQ(BundleCache::AddCache(dataDir / "Httx" / "BundlesCache"), cache); // same folder, same registration
    ASSERT_TRUE(BundleCache::SetCurrentCacheForWriting(cache));
    Hash128 hash(0xabc, 0xdef);
    // The query is no part of the cached name: the checks below find the entry under plain
    // "game_scenes.bundle".
    auto url = srv.Url("/b/game_scenes.bundle?v=1");
    EXPECT_FALSE(BundleCache::IsVersionCached(url, hash));

    auto first = Fetch(WebRequest::GetAssetBundle(url, hash));
    ASSERT_EQ(first->GetResult(), R::Success) << first->Error();
    EXPECT_EQ(srv.hits, 1);
    EXPECT_TRUE(BundleCache::IsVersionCached(url, hash));
    // A cached bundle lies at cache folder / bundle name / hash / "__data", so versions of one
    // bundle sit side by side.
    EXPECT_TRUE(fs::exists(dataDir / "Httx" / "BundlesCache" / "game_scenes.bundle" / hash.ToString() / "__data"));
    EXPECT_EQ(cache.SpaceOccupied(), int64_t(bundleBytes.size()));
    // Without this the second fetch would fail, as the name would still be loaded.
    DownloadHandlerAssetBundle::GetContent(*first)->Unload(true);

    auto second = Fetch(WebRequest::GetAssetBundle(url, hash));
    ASSERT_EQ(second->GetResult(), R::Success);
    EXPECT_EQ(srv.hits, 1);
    EXPECT_TRUE(second->GetDownloadHandlerAs<DownloadHandlerAssetBundle>()->ServedFromCache());
    EXPECT_TRUE(DownloadHandlerAssetBundle::GetContent(*second)->Contains("Assets/Game/note.txt"));
    DownloadHandlerAssetBundle::GetContent(*second)->Unload(true);

    // A version number goes through the cache as well; no version and no hash does not.
    auto versioned = Fetch(WebRequest::GetAssetBundle(url, 3u, 0u));
    DownloadHandlerAssetBundle::GetContent(*versioned)->Unload(true);
    // A version is stored under the hash that FromVersion makes of it. With two numbers after the
    // URL, as here, the first is the version; a single number is taken as the CRC.
    EXPECT_TRUE(BundleCache::IsVersionCached("game_scenes.bundle", Hash128::FromVersion(3)));
    auto plain = Fetch(WebRequest::GetAssetBundle(url));
    DownloadHandlerAssetBundle::GetContent(*plain)->Unload(true);
    // The first fetch made one hit and the second none. Version 3 was not cached yet, which makes
    // two, and the plain request does not use the cache, which makes three.
    EXPECT_EQ(srv.hits, 3);
    // The explicit hash and version 3; the plain fetch left no entry.
    EXPECT_EQ(BundleCache::GetCachedVersions("game_scenes.bundle").size(), 2u);

    EXPECT_TRUE(BundleCache::ClearCachedVersion("game_scenes.bundle", hash));
    EXPECT_FALSE(BundleCache::IsVersionCached(url, hash));
    EXPECT_TRUE(cache.ClearCache());
    EXPECT_EQ(cache.SpaceOccupied(), 0);
}

TEST_F(BundleTest, DamagedCachedCopyIsFetchedAgain)
{
    Hash128 hash(5, 6);
    auto url = srv.Url("/b/game_scenes.bundle");
    DownloadHandlerAssetBundle::GetContent(*Fetch(WebRequest::GetAssetBundle(url, hash)))->Unload(true);
    auto file = BundleCache::FindCachedFile("game_scenes.bundle", hash);
    ASSERT_TRUE(file);
    // The temporary stream is closed at the end of this statement, so the garbage is on disk
    // before the next fetch opens the file.
    std::ofstream(*file, std::ios::trunc) << "garbage";
    auto again = Fetch(WebRequest::GetAssetBundle(url, hash));
    EXPECT_EQ(again->GetResult(), R::Success);
    // One hit filled the cache, the other replaced the damaged copy: the caller sees a success,
    // and only the log tells of the damage.
    EXPECT_EQ(srv.hits, 2);
    EXPECT_TRUE(log->Contains("damaged"));
}

TEST_F(BundleTest, CacheEvictsLeastRecentlyUsedWithinItsLimit)
{
    // No cache was added, so this gives the default folder under dataDir.
    auto cache = BundleCache::CurrentCacheForWriting();
    ASSERT_TRUE(cache.Valid());
    EXPECT_EQ(fs::path(cache.Path()), (dataDir / "BundleCache").lexically_normal());
    cache.SetMaximumAvailableStorageSpace(250);
    std::vector<uint8_t> hundred(100, 'x');
    ASSERT_TRUE(BundleCache::Store("a", Hash128(0, 1), hundred));
    ASSERT_TRUE(BundleCache::Store("b", Hash128(0, 1), hundred));
    BundleCache::FindCachedFile("a", Hash128(0, 1)); // "a" is used, so "b" is the older one
    // Ensure the use time differs from b's write time on coarse clocks.
    fs::last_write_time(*BundleCache::FindCachedFile("b", Hash128(0, 1)) , fs::file_time_type::clock::now() - std::chrono::hours(1));
    // Three entries of 100 come to 300, over the limit of 250, so one must go. The use time is the
    // file's write time, and b's was set back an hour after the look-up that found its path, which
    // leaves b the oldest.
    ASSERT_TRUE(BundleCache::Store("c", Hash128(0, 1), hundred));
    EXPECT_TRUE(BundleCache::IsVersionCached("a", Hash128(0, 1)));
    EXPECT_FALSE(BundleCache::IsVersionCached("b", Hash128(0, 1)));
    EXPECT_TRUE(BundleCache::IsVersionCached("c", Hash128(0, 1)));
    // 300 bytes are over the limit even alone, so no eviction could make room.
    EXPECT_FALSE(BundleCache::Store("huge", Hash128(0, 1), std::vector<uint8_t>(300)));
    // Names that are not plain file names never reach the disk.
    EXPECT_FALSE(BundleCache::Store("..", Hash128(0, 1), hundred));
    EXPECT_FALSE(BundleCache::IsVersionCached("..", Hash128(0, 1)));
    EXPECT_TRUE(BundleCache::IsVersionCached("http://host/x/../a", Hash128(0, 1))); // a URL names its last segment
}

// What a link planted in the cache leads to (a big file outside the data folder) is not the
// cache's: it is neither weighed nor makes a bundle of the cache's own go.
TEST_F(BundleTest, ALinkPlantedInTheCacheIsNotWeighedNorFollowed)
{
    auto cache = BundleCache::CurrentCacheForWriting();
    ASSERT_TRUE(cache.Valid());
    cache.SetMaximumAvailableStorageSpace(250);
    const auto outside = MakeTempDir("velmora-outside");
    // Four times the cache's limit: were it weighed through either link, storing "b" below would
    // push "a" out.
    std::ofstream(outside / "big") << std::string(1000, 'x');
    std::vector<uint8_t> hundred(100, 'x');
    ASSERT_TRUE(BundleCache::Store("a", Hash128(0, 1), hundred));
    ASSERT_TRUE(BundleCache::FindCachedFile("a", Hash128(0, 1)));
    // One link lies among the bundle folders and one inside a bundle's own folder, as both levels
    // are walked differently from a plain file.
    fs::create_symlink(outside / "big", dataDir / "BundleCache" / "planted");
    fs::create_symlink(outside / "big", dataDir / "BundleCache" / "a" / "planted");
    EXPECT_EQ(cache.SpaceOccupied(), 100);
    ASSERT_TRUE(BundleCache::Store("b", Hash128(0, 1), hundred));
    ASSERT_TRUE(BundleCache::FindCachedFile("b", Hash128(0, 1)));
    EXPECT_TRUE(BundleCache::IsVersionCached("a", Hash128(0, 1)));
    // 100 + 100 stays below 250, so "a" had no reason to go.
    EXPECT_EQ(cache.SpaceOccupied(), 200);
    EXPECT_EQ(fs::file_size(outside / "big"), 1000u);
    fs::remove_all(outside);
}

TEST_F(BundleTest, BrokenOrMismatchedBundlesFailAsDataProcessing)
{
    auto broken = Fetch(WebRequest::GetAssetBundle(srv.Url("/b/broken.bundle"), Hash128(1, 1)));
    EXPECT_EQ(broken->GetResult(), R::DataProcessingError);
    EXPECT_FALSE(BundleCache::IsVersionCached("broken.bundle", Hash128(1, 1))); // never cached

    uint32_t crc = AssetBundle::ComputeCrc(bundleBytes);
    auto wrong = Fetch(WebRequest::GetAssetBundle(srv.Url("/b/game_scenes.bundle"), crc + 1));
    EXPECT_EQ(wrong->GetResult(), R::DataProcessingError);
    EXPECT_THAT(wrong->Error(), ::testing::HasSubstr("CRC"));
    // Succeeds with no unload before it: the bundle refused for its CRC did not stay loaded under
    // the name.
    auto right = Fetch(WebRequest::GetAssetBundle(srv.Url("/b/game_scenes.bundle"), crc));
    EXPECT_EQ(right->GetResult(), R::Success);
}

// The catalogue's CRC of a bundle is the zip one: the standard check value, and a bit-by-bit
// reference at every length and start around the eight-byte steps.
TEST(BundleCrcTest, IsTheZipCrc32AtEveryLengthAndStart)
{
    const std::string check = "123456789";
    EXPECT_EQ(AssetBundle::ComputeCrc(std::vector<uint8_t>(check.begin(), check.end())), 0xCBF43926u);
    // With no bytes the initial and the final inversion cancel out.
    EXPECT_EQ(AssetBundle::ComputeCrc({}), 0u);
    // Works from the lowest bit up: each shift to the right that drops a 1 mixes in the reflected
    // polynomial.
    auto reference = [](const uint8_t* data, size_t size) {
        uint32_t crc = 0xFFFFFFFFu;
        for (size_t i = 0; i < size; ++i) {
            crc ^= data[i];
            for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        }
        return crc ^ 0xFFFFFFFFu;
    };
    std::vector<uint8_t> bytes(100);
    uint32_t seed = 12345;
    // A fixed seed gives the same bytes on each run. The unsigned product wraps by design, and the
    // top byte is taken because the low bits of such a generator repeat quickly.
    for (auto& b : bytes) b = uint8_t((seed = seed * 1103515245u + 12345u) >> 24);
    // The sizes cover whole eight-byte steps and each remainder, for example 8 with nothing left
    // over and 13 with five bytes left.
    for (size_t from = 0; from < 9; ++from)
        for (size_t size = 0; from + size <= 60; ++size) {
            std::vector<uint8_t> part(bytes.begin() + std::ptrdiff_t(from), bytes.begin() + std::ptrdiff_t(from + size));
            EXPECT_EQ(AssetBundle::ComputeCrc(part), reference(part.data(), part.size())) << from << " " << size;
        }
}

// The workers read a bundle's pictures while the frame thread reads its other entries: each
// through an archive of its own, over bytes the reader keeps past the bundle's unload.
TEST_F(BundleTest, AWorkersReaderReadsBesideTheFrameThreadAndOutlivesTheUnload)
{
    auto bundle = AssetBundle::LoadFromMemory(bundleBytes, "read_apart");
    ASSERT_TRUE(bundle);
    auto reader = bundle->ReaderForWorkers();
    ASSERT_TRUE(reader);
    // The workers only count mismatches, a missing result included; the check is made on the
    // test's thread after the join.
    std::atomic<int> wrong{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                auto bytes = reader->ReadBytes("Assets/Game/note.txt");
                if (!bytes || std::string(bytes->begin(), bytes->end()) != "a note") ++wrong;
            }
        });
    for (int i = 0; i < 50; ++i) EXPECT_EQ(bundle->ReadText("Assets/Game/Main.scene.json"), R"({"objects":[]})");
    // Joined before the unload, and before the captured locals go out of scope.
    for (auto& w : workers) w.join();
    EXPECT_EQ(wrong.load(), 0);

    EXPECT_FALSE(reader->ReadBytes("Assets/Game/absent.txt"));
    bundle->Unload(true);
    // An unloaded bundle gives out no new reader, while the one already held goes on reading.
    EXPECT_FALSE(bundle->ReaderForWorkers());
    EXPECT_FALSE(bundle->ReadBytes("Assets/Game/note.txt"));
    auto after = reader->ReadBytes("Assets/Game/note.txt");
    ASSERT_TRUE(after);
    EXPECT_EQ(std::string(after->begin(), after->end()), "a note");
}

TEST_F(BundleTest, RestartServesBundlesCachedByAnEarlierRun)
{
    Hash128 hash(7, 8);
    auto url = srv.Url("/b/game_scenes.bundle");
    DownloadHandlerAssetBundle::GetContent(*Fetch(WebRequest::GetAssetBundle(url, hash)))->Unload(true);
    EXPECT_EQ(srv.hits, 1);
    // The server and its count belong to the fixture and carry on, so a hit still at 1 below shows
    // that the bundle came from disk.
    RestartEngine();
    // Nothing has opened the default folder in this run yet.
    EXPECT_TRUE(BundleCache::IsVersionCached(url, hash));
    auto again = Fetch(WebRequest::GetAssetBundle(url, hash));
    ASSERT_EQ(again->GetResult(), R::Success) << again->Error();
    EXPECT_TRUE(again->GetDownloadHandlerAs<DownloadHandlerAssetBundle>()->ServedFromCache());
    EXPECT_EQ(srv.hits, 1);
    DownloadHandlerAssetBundle::GetContent(*again)->Unload(true);
}

// The app's own folder is registered only once its start-up work is done; a look-up made before
// that still finds what an earlier run stored there.
TEST_F(BundleTest, ARestartFindsBundlesStoredInAFolderRegisteredLater)
{
    Hash128 hash(3, 4);
    // Not a zip: Store takes the bytes without looking into them.
    const std::vector<uint8_t> bytes(64, 7);
    auto own = BundleCache::AddCache(dataDir / "Own" / "Bundles");
    ASSERT_TRUE(BundleCache::SetCurrentCacheForWriting(own));
    ASSERT_TRUE(BundleCache::Store("room_1.bundle", hash, bytes));
    ASSERT_TRUE(BundleCache::Store("room_2.bundle", hash, bytes));
    Step(2);
    // The second round shows that the folder is still found after a run that never registered it
    // itself.
    for (int run = 0; run < 2; ++run) {
        RestartEngine();
        // Nothing registered the folder in this run yet.
        EXPECT_TRUE(BundleCache::IsVersionCached("room_1.bundle", hash)) << "run " << run;
        EXPECT_TRUE(BundleCache::IsVersionCached("room_2.bundle", hash)) << "run " << run;
        EXPECT_FALSE(BundleCache::IsVersionCached("room_3.bundle", hash));
        // New bundles still go to the default folder until the app makes its own current.
        EXPECT_EQ(BundleCache::GetAllCachePaths().front(), (dataDir / "BundleCache").string());
        // The earlier run's folder comes after the default one, at index 1, though AddCache was
        // not called in this run.
        EXPECT_EQ(BundleCache::GetCacheByPath(dataDir / "Own" / "Bundles"), BundleCache::GetCacheAt(1));
    }
    // A folder removed since (the app's caches cleared) is not made again by a look-up.
    std::filesystem::remove_all(dataDir / "Own");
    RestartEngine();
    EXPECT_FALSE(BundleCache::IsVersionCached("room_1.bundle", hash));
    EXPECT_FALSE(std::filesystem::exists(dataDir / "Own"));
}

TEST_F(BundleTest, CacheRegistrationRules)
{
    auto a = BundleCache::AddCache(dataDir / "a");
    auto b = BundleCache::AddCache(dataDir / "b");
    // The default folder is not among them, as nothing has asked for it.
    EXPECT_EQ(BundleCache::CacheCount(), 2);
    EXPECT_EQ(BundleCache::CurrentCacheForWriting(), a); // the first registered
    EXPECT_FALSE(BundleCache::RemoveCache(a));           // current, and not alone
    EXPECT_TRUE(BundleCache::RemoveCache(b));
    // A handle outlives its registration: it turns invalid but can still be asked for its text.
    EXPECT_FALSE(b.Valid());
    EXPECT_EQ(b.ToString(), "Cache(invalid)");
    EXPECT_EQ(BundleCache::GetCacheByPath(dataDir / "a" / "." ), a);
    RestartEngine();
    EXPECT_FALSE(a.Valid()); // registrations belong to one engine
    // Asking for the count registers nothing, not even the default folder.
    EXPECT_EQ(BundleCache::CacheCount(), 0);
}

} // namespace
} // namespace engine::test
