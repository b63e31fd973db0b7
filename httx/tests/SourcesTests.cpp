/*
 * Exercises the on-disk bundle cache and the pool of loaded bundles through the engine itself. The
 * cache's Initialize and Delete finish through a callback, so the tests wait with Until for a flag
 * set there before they look at a result. The pool tests load small bundles from an in-memory zip,
 * record their names under URLs and check which ones a release unloads. The pool is one shared
 * instance, so a record left behind by one test is still there for the next.
 */
#include "HttxTest.h"
#include "TestData.h"

#include "httx/Sources/AssetBundlePool.h"
#include "httx/Sources/NativeCache.h"
#include "httx/Utils/AssetBundleExtensions.h"

#include "engine/core/Files.h"
#include "engine/net/AssetBundle.h"
#include "engine/net/BundleCache.h"

namespace {

using namespace Httx;
using Httx::Sources::AssetBundlePool;
using Httx::Sources::NativeCache;
using Httx::Sources::NativeCacheArgs;
namespace fs = std::filesystem;

class SourcesTest : public httx_test::HttxTest {
protected:
    // The arguments are the path, version 3 and a storage limit of 1 << 20 = 1048576; the first
    // test reads both numbers back.
    std::shared_ptr<NativeCache> MakeCache(const fs::path& path)
    {
        return std::make_shared<NativeCache>(NativeCacheArgs{path, 3, 1 << 20});
    }
    void Initialize(NativeCache& cache)
    {
        bool done = false;
        cache.Initialize([&] { done = true; });
        // A failed ASSERT_TRUE leaves only this helper; the calling test runs on to its own
        // checks.
        ASSERT_TRUE(Until([&] { return done; }));
    }
    std::shared_ptr<engine::AssetBundle> LoadBundle(const std::string& name)
    {
        // Every bundle has the same content and differs only in its name, which is all the pool is
        // given to find it by.
        return engine::AssetBundle::LoadFromMemory(httx_test::MakeZip({{"a.txt", "a"}}), name);
    }
};

TEST_F(SourcesTest, InitializeRegistersTheFolderAndMakesItCurrent)
{
    auto path = dataDir / "bundles";
    auto cache = MakeCache(path);
    Initialize(*cache);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_TRUE(cache->IsValid());
    EXPECT_EQ(engine::BundleCache::CurrentCacheForWriting(), cache->CurrentCache());
    EXPECT_EQ(cache->CurrentCache().MaximumAvailableStorageSpace(), 1 << 20);
    EXPECT_EQ(cache->Version(), 3u);
    // A second cache object on the same path has to end up with the engine cache that is already
    // registered there.
    auto second = MakeCache(path);
    Initialize(*second);
    EXPECT_EQ(second->CurrentCache(), cache->CurrentCache());
}

TEST_F(SourcesTest, DeleteRemovesTheFolderAndClearsTheCache)
{
    auto path = dataDir / "bundles";
    auto cache = MakeCache(path);
    Initialize(*cache);
    for (int round = 0; round < 2; ++round) { // with the folder, then without it
        bool done = false;
        cache->Delete([&] { done = true; });
        ASSERT_TRUE(Until([&] { return done; }));
        EXPECT_FALSE(fs::exists(path));
    }
    cache->Dispose();
    EXPECT_FALSE(engine::BundleCache::GetCacheByPath(path).Valid());
}

TEST_F(SourcesTest, AFolderThatCannotBeRegisteredIsLoggedAndInitializeGoesOn)
{
    // A file where a folder of its path belongs, outside the data folder (inside it the file would
    // be set aside and the folder made).
    const auto outside = engine::test::MakeTempDir("httx-blocked");
    ASSERT_TRUE(engine::Files::WriteAtomic(outside / "file", "x"));
    auto cache = MakeCache(outside / "file" / "bundles");
    // The helper waits for the callback, so this also shows that a failed registration completes
    // instead of hanging.
    Initialize(*cache);
    EXPECT_FALSE(cache->IsValid());
    EXPECT_TRUE(log->Contains("is not valid"));
}

TEST_F(SourcesTest, PoolUnloadsTheLastBundleRecordedForAUrl)
{
    auto& pool = AssetBundlePool::Instance();
    auto b1 = LoadBundle("b1");
    auto b2 = LoadBundle("b2");
    pool.Retain("u", "b1", nullptr);
    // After this call one release empties the URL's record: b2 is unloaded, b1 stays loaded and no
    // record leads to it.
    pool.Retain("u", "b2", nullptr);
    pool.Release("u", false, nullptr);
    EXPECT_TRUE(b1->IsLoaded());
    EXPECT_FALSE(b2->IsLoaded());
    // The second release only logs that nothing is recorded.
    InitDefault();
    pool.Release("u", false, Context::Instance().get());
    EXPECT_TRUE(log->Contains("[Httx] AssetBundlePool [Release]:  -> no bundle found"));
}

TEST_F(SourcesTest, TwoUrlsOfOneBundleKeepTheOtherRecord)
{
    auto& pool = AssetBundlePool::Instance();
    auto shared = LoadBundle("shared");
    pool.Retain("u1", "shared", nullptr);
    pool.Retain("u2", "shared", nullptr);
    pool.Release("u1", false, nullptr);
    // Records are kept per URL and not counted per bundle, so the first release unloads the bundle
    // although u2 still names it.
    EXPECT_FALSE(shared->IsLoaded());
    EXPECT_EQ(pool.NameOf("u2"), "shared");
    // Takes the remaining record out of the shared pool; its bundle is already unloaded by now.
    pool.Release("u2", false, nullptr);
}

TEST_F(SourcesTest, UnloadUnsafeIgnoresBundlesAlreadyGone)
{
    auto bundle = LoadBundle("gone");
    EXPECT_TRUE(Utils::AssetBundleExtensions::UnloadUnsafe(bundle, false));
    // The shared_ptr still holds the object, but the bundle is unloaded, so the answer is false,
    // as for null.
    EXPECT_FALSE(Utils::AssetBundleExtensions::UnloadUnsafe(bundle, false));
    EXPECT_FALSE(Utils::AssetBundleExtensions::UnloadUnsafe(nullptr, true));
}

} // namespace
