/*
 * Covers the life of the context: a Builder collects awaiters, mappers, caches and a logger, Build
 * hands out a context, and Destroy takes it all down again. Default setup is asynchronous, so the
 * tests wait for its callback before they look at the current instance. The current context is
 * shared by the whole process, and the caches keep their folders under the fixture's data folder.
 * Further tests put files in the way of those folders, or restart the engine between two setups,
 * to see what survives.
 */
#include "HttxTest.h"

#include "httx/Caches/Disk/DiskCache.h"
#include "httx/Caches/Memory/MemoryCache.h"
#include "httx/Loggers/KernDefaultLogger.h"
#include "httx/Mappers/Utf8TextMapper.h"
#include "httx/Requests/Awaiters/CompleteAwaiter.h"
#include "httx/Requests/Awaiters/KernWebRequestAwaiter.h"
#include "httx/Sources/NativeCache.h"
#include "httx/Utils/IDisposable.h"

#include "engine/core/Files.h"
#include "engine/net/BundleCache.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace Httx;
using namespace Httx::Requests;
namespace fs = std::filesystem;

// Two empty types that serve as different type arguments for the same generic request.
struct A {};
struct B {};

class ContextTest : public httx_test::HttxTest {};

TEST_F(ContextTest, KindsAreErasedAndLaterRegistrationsReplace)
{
    Context::Builder builder;
    builder.WithAwaiter<Types::Json<A>, Awaiters::KernWebRequestAwaiter<Open>>();
    auto ctx = builder.Build();
    EXPECT_NE(ctx->ResolveAwaiter(Kind::Of<Types::Json<B>>()), nullptr);
    EXPECT_EQ(ctx->ResolveAwaiter(Kind::Of<Types::Json<>>()), nullptr);
    // Json<B> has the same erased kind as Json<A>, so this replaces the first entry and the table
    // stays at one. The context built earlier sees the change because it shares the builder's
    // table.
    builder.WithAwaiter<Types::Json<B>, Awaiters::CompleteAwaiter<int>>();
    EXPECT_EQ(builder.Awaiters().size(), 1u);
    EXPECT_EQ(ctx->ResolveAwaiter(Kind::Of<Types::Json<A>>())->GetKind(), Kind::Of<Awaiters::CompleteAwaiter<Open>>());
}

TEST_F(ContextTest, BuiltContextsShareTheBuildersTablesButCopiesDoNot)
{
    Context::Builder builder;
    auto first = builder.Build();
    auto second = builder.Build();
    builder.WithMapper<Types::Text, Mappers::Utf8TextMapper>();
    EXPECT_NE(first->ResolveMapper(Kind::Of<Types::Text>()), nullptr);
    EXPECT_NE(second->ResolveMapper(Kind::Of<Types::Text>()), nullptr);

    // Building a Builder from a context copies the tables, so what is registered on the copy does
    // not reach the first context.
    Context::Builder copy(*first);
    copy.WithMapper<Types::Bytes, Mappers::Utf8TextMapper>();
    EXPECT_EQ(first->ResolveMapper(Kind::Of<Types::Bytes>()), nullptr);
    EXPECT_NE(copy.Build()->ResolveMapper(Kind::Of<Types::Bytes>()), nullptr);
}

TEST_F(ContextTest, DefaultContextHasItsMultipliedSizesAndBecomesReady)
{
    int ready = 0;
    bool instanceWasSet = false;
    // The last argument multiplies the base sizes: 32 * 32 = 1024 memory entries, 32 * 67108864 =
    // 2147483648 bytes on disk and 32 * 134217728 = 4294967296 bytes for bundles.
    Context::InitializeDefault(
        1,
        [&] {
            ++ready;
            instanceWasSet = Context::Instance() != nullptr;
        },
        nullptr, 32);
    EXPECT_EQ(Context::Instance(), nullptr); // nothing is ready before the caches opened
    ASSERT_TRUE(Until([&] { return ready > 0; }));
    // A few more steps give a second callback the chance to show itself; the count must stay at
    // one.
    Step(5);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(instanceWasSet);
    auto ctx = Context::Instance();
    EXPECT_EQ(ctx->MemoryCache()->Size(), 1024);
    EXPECT_EQ(ctx->MemoryCache()->MaxAge(), INT32_MAX);
    EXPECT_EQ(ctx->MemoryCache()->CollectFrequency(), -1);
    ASSERT_NE(ctx->DiskCache(), nullptr);
    EXPECT_EQ(ctx->DiskCache()->MaxSize(), 2147483648LL);
    EXPECT_EQ(ctx->DiskCache()->CollectFrequency(), 128);
    EXPECT_TRUE(ctx->DiskCache()->IsOpen());
    ASSERT_NE(ctx->NativeCache(), nullptr);
    EXPECT_EQ(ctx->NativeCache()->MaxSize(), 4294967296LL);
    EXPECT_EQ(ctx->NativeCache()->CurrentCache().MaximumAvailableStorageSpace(), 4294967296LL);
    auto logger = std::dynamic_pointer_cast<Loggers::KernDefaultLogger>(ctx->Logger());
    ASSERT_NE(logger, nullptr);
    EXPECT_EQ(logger->Prefix(), "[Httx]");
    EXPECT_EQ(ctx->DiskCache()->Path(), dataDir / "Httx" / "DiskCache");
    EXPECT_TRUE(fs::exists(dataDir / "Httx" / "DiskCache" / "journal"));
    EXPECT_TRUE(fs::exists(dataDir / "Httx" / "BundlesCache"));
}

TEST_F(ContextTest, MultiplierOneGivesTheBaseSizes)
{
    InitDefault(1);
    auto ctx = Context::Instance();
    EXPECT_EQ(ctx->MemoryCache()->Size(), 32);
    EXPECT_EQ(ctx->DiskCache()->MaxSize(), 67108864);
    EXPECT_EQ(ctx->NativeCache()->MaxSize(), 134217728);
}

// An awaiter that answers every texture chain with a fixed texture of none.
class FakeTextureAwaiter : public Awaiters::IAwaiter<std::shared_ptr<engine::Texture2D>> {
public:
    // The constructor takes the chain because the context creates the awaiter from it. The counter
    // shows that this type was really used.
    explicit FakeTextureAwaiter(const RequestPtr&) { ++made; }
    bool IsCompleted() override { return true; }
    // The awaiter is complete from the start, so the continuation runs inside the call.
    void OnCompleted(std::function<void()> c) override { c(); }
    // A typed null pointer is returned, not an empty any, so a cast to the texture pointer type
    // still succeeds.
    std::any GetResultObject() override { return std::shared_ptr<engine::Texture2D>(); }
    const Type& ResultType() const override { return Type::Of<std::shared_ptr<engine::Texture2D>>(); }
    static inline int made = 0;
};

TEST_F(ContextTest, BeforeInstantiateCanReplaceAnAwaiter)
{
    FakeTextureAwaiter::made = 0;
    // The hook receives the builder with the defaults already in it, so this registration replaces
    // the one for Texture.
    InitDefault(1, [](Context::Builder& builder) { builder.WithAwaiter<Types::Texture, FakeTextureAwaiter>(); });
    auto texture = Await(Texture("http://127.0.0.1:1/none.png")->Get()->As<std::shared_ptr<engine::Texture2D>>());
    EXPECT_EQ(texture, nullptr);
    EXPECT_EQ(FakeTextureAwaiter::made, 1);
}

struct Disposable : Utils::IDisposable {
    void Dispose() override { ++disposed; }
    int disposed = 0;
};

TEST_F(ContextTest, EvictionReleasesDisposablesAndIgnoresOtherValues)
{
    auto value = std::make_shared<Disposable>();
    // std::any gives back only the exact type it holds, so the value is converted to the interface
    // pointer before it is wrapped.
    Context::ReleaseEvictedValue(std::any(std::shared_ptr<Utils::IDisposable>(value)), false);
    EXPECT_EQ(value->disposed, 1);
    // A value that is not disposable and an empty any are both passed over without an error.
    EXPECT_NO_THROW(Context::ReleaseEvictedValue(std::any(std::string("plain")), true));
    EXPECT_NO_THROW(Context::ReleaseEvictedValue(std::any(), false));
}

// A file where the caches' folder belongs is set aside and the folder made: no cache stays off
// for it.
TEST_F(ContextTest, AFileWhereTheCachesFolderBelongsIsSetAsideAndTheCachesOpen)
{
    ASSERT_TRUE(engine::Files::WriteAtomic(dataDir / "Httx", "not a folder"));
    InitDefault(1);
    auto ctx = Context::Instance();
    ASSERT_NE(ctx, nullptr);
    EXPECT_NE(ctx->DiskCache(), nullptr);
    EXPECT_NE(ctx->NativeCache(), nullptr);
    // The file was renamed, not rewritten: its old contents are under the new name.
    EXPECT_EQ(engine::Files::Read(dataDir / "Httx.damaged-1"), "not a folder");
    EXPECT_TRUE(log->Contains("is a file where a folder belongs; it is kept as Httx.damaged-1"));
    EXPECT_FALSE(log->Contains("failed to open"));
}

TEST_F(ContextTest, ACacheThatFailsToOpenStillLetsTheContextBecomeReady)
{
    // The data folder itself turned into a file: no cache folder can be made.
    std::filesystem::remove_all(dataDir);
    ASSERT_TRUE(engine::Files::WriteAtomic(dataDir, "not a folder"));
    InitDefault(1);
    auto ctx = Context::Instance();
    ASSERT_NE(ctx, nullptr);
    // The caches that need a folder are missing, yet the context is set and the memory cache
    // works. Callers must therefore expect null from these two.
    EXPECT_EQ(ctx->DiskCache(), nullptr);
    EXPECT_EQ(ctx->NativeCache(), nullptr);
    EXPECT_NE(ctx->MemoryCache(), nullptr);
    EXPECT_TRUE(log->Contains("failed to open"));
}

TEST_F(ContextTest, DestroyEndsTheCachesAndTheCurrentContext)
{
    InitDefault(1);
    // These references are taken first, so the caches can still be examined after the context has
    // let go of them.
    auto disk = Context::Instance()->DiskCache();
    auto bundles = Context::Instance()->NativeCache();
    ASSERT_NE(bundles, nullptr);
    ASSERT_TRUE(bundles->IsValid());
    Context::Builder builder(*Context::Instance());
    builder.Destroy();
    EXPECT_EQ(Context::Instance(), nullptr);
    EXPECT_EQ(builder.DiskCache(), nullptr);
    EXPECT_EQ(builder.NativeCache(), nullptr);
    // Destroy drops the caches but leaves the logger in the builder.
    EXPECT_NE(builder.Logger(), nullptr);
    EXPECT_FALSE(disk->IsOpen());
    // The bundle cache's folder is no longer among the engine's.
    EXPECT_FALSE(bundles->IsValid());
    EXPECT_FALSE(engine::BundleCache::GetCacheByPath(Context::NativeCachePath()).Valid());
    // Starting a chain without a context does not throw here; the error is kept in the task and
    // raised by Result.
    auto task = Run(Text("http://127.0.0.1:1/x")->Get()->As<std::string>());
    EXPECT_THROW(task.Result(), InvalidOperationException);
}

TEST_F(ContextTest, ClearDefaultDeletesBothFolders)
{
    InitDefault(1);
    // The caches are closed before their folders are deleted.
    Context::Builder(*Context::Instance()).Destroy();
    Context::ClearDefault();
    EXPECT_FALSE(fs::exists(Context::DiskCachePath()));
    EXPECT_FALSE(fs::exists(Context::NativeCachePath()));
    // Deleting again when the folders are already gone is no error.
    EXPECT_NO_THROW(Context::ClearDefault());
}

TEST_F(ContextTest, TheDiskCacheSurvivesARestart)
{
    // The handler counts its calls, so the text of a response tells whether the server was asked
    // again.
    server.server.Get("/n", [n = 0](const httplib::Request&, httplib::Response& res) mutable {
        res.set_content("n" + std::to_string(++n), "text/plain");
    });
    server.Start();
    InitDefault(1);
    EXPECT_EQ(Await(Text(server.Url("/n"))->Get()->Cache(Storage::Disk)->As<std::string>()), "n1");
    Context::Builder(*Context::Instance()).Destroy();
    RestartEngine();
    InitDefault(1);
    // "n1" after the restart comes from the disk. The uncached request that follows gets "n2", not
    // "n3", which proves the cached one did not reach the server.
    EXPECT_EQ(Await(Text(server.Url("/n"))->Get()->Cache(Storage::Disk)->As<std::string>()), "n1");
    EXPECT_EQ(Await(Text(server.Url("/n"))->Get()->As<std::string>()), "n2");
}

} // namespace
