#include "shell/games/GamesIconsDatabase.h"
#include "shell/games/tests/GamesTestSupport.h"

#include "shell/catalogue/GameData.h"

#include "engine/async/CancellationToken.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Application.h"
#include "engine/net/RequestsInFlight.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/HeldPool.h"

#include <gmock/gmock.h>

#include <atomic>
#include <fcntl.h>

namespace Velmora::games_tests {
namespace {

using Core::GamesIconsDatabase;
using Core::IconsDiskCache;

class GamesIconsDatabaseTest : public ContentServerTest {
protected:
    void SetUp() override
    {
        ContentServerTest::SetUp();
        icons = std::make_unique<GamesIconsDatabase>(settings, internet);
    }
    void TearDown() override
    {
        icons.reset();
        ContentServerTest::TearDown();
    }
    GameData Game(const std::string& id) { return database->GetGameData(id); }
    std::shared_ptr<ITexture2DHandle> LoadNow(const GameData& game)
    {
        auto task = icons->Load(game, {});
        EXPECT_TRUE(Finish(task));
        return task.Result();
    }
    // Workers write the disk copy in the background; wait for the file.
    bool DiskCopyWritten(const std::string& id)
    {
        return StepUntil([&] {
            engine::Engine::Current().Service<engine::WorkerPool>().WaitIdle();
            return fs::exists(icons->DiskCache().GetFilePath(id));
        }, 200);
    }
    std::string IconPath(const std::string& id) { return "/content" + Game(id).icon; }

    std::unique_ptr<GamesIconsDatabase> icons;
};

TEST_F(GamesIconsDatabaseTest, ConcurrentRequestsShareOneFetchAndCountTheirShares)
{
    auto first = icons->Load(Game("fakes_1"), {});
    auto second = icons->Load(Game("fakes_1"), {});
    ASSERT_TRUE(Finish(first));
    ASSERT_TRUE(Finish(second));
    auto a = first.Result();
    auto b = second.Result();
    EXPECT_EQ(Hits(IconPath("fakes_1")), 1);
    ASSERT_TRUE(a->IsValid() && b->IsValid());
    EXPECT_EQ(a->Texture2D(), b->Texture2D());
    EXPECT_EQ(a->Texture2D()->Name(), "fakes_1");
    EXPECT_EQ(icons->SharesOf("fakes_1"), 2);
    EXPECT_FALSE(icons->IsLoading("fakes_1"));
    ASSERT_TRUE(DiskCopyWritten("fakes_1")) << ::testing::PrintToString(log->Lines());

    // A third request while shares live comes from memory.
    auto c = LoadNow(Game("fakes_1"));
    EXPECT_EQ(icons->SharesOf("fakes_1"), 3);
    c->Dispose();
    a->Dispose();
    EXPECT_FALSE(a->IsValid());
    EXPECT_FALSE(b->Texture2D()->IsDestroyed());
    log->Clear();
    a->Dispose(); // a second release does nothing
    EXPECT_EQ(icons->SharesOf("fakes_1"), 1);
    EXPECT_FALSE(log->Contains("does not exist"));
    auto texture = b->Texture2D();
    b->Dispose();
    EXPECT_TRUE(texture->IsDestroyed());
    EXPECT_EQ(icons->SharesOf("fakes_1"), 0);

    // Decoded again, from the disk this time.
    auto again = LoadNow(Game("fakes_1"));
    EXPECT_TRUE(again->IsValid());
    EXPECT_EQ(Hits(IconPath("fakes_1")), 1);
    again->Dispose();
}

// The database going away with several icons still loading on the server cancels each, and none
// of them hands out a picture afterwards.
TEST_F(GamesIconsDatabaseTest, LoadsStillRunningWhenTheDatabaseGoesAreCancelledEachOnce)
{
    auto first = icons->Load(Game("fakes_1"), {});
    auto second = icons->Load(Game("sort_by_size_1"), {});
    auto third = icons->Load(Game("videos_1"), {});
    ASSERT_TRUE(icons->IsLoading("fakes_1") && icons->IsLoading("sort_by_size_1") && icons->IsLoading("videos_1"));
    // Past the disk check, each is waiting on its web request, which ends at once when cancelled.
    ASSERT_TRUE(StepUntil([] {
        engine::Engine::Current().Service<engine::WorkerPool>().WaitIdle();
        return engine::RequestsInFlight() >= 3;
    }, 600));
    ASSERT_EQ(engine::RequestsInFlight(), 3);
    icons.reset();
    Step(30);
    for (auto* task : {&first, &second, &third}) EXPECT_FALSE(task->IsCompletedSuccessfully() && task->Result() && task->Result()->IsValid());
}

// The engine going first with an icon still on its way to the server, whoever waited for it
// gone too: nothing of the load is kept once the database goes (its settings are held by the
// test alone again), in either order of the two.
TEST_F(GamesIconsDatabaseTest, ALoadInFlightWhenTheEngineGoesIsFreedWithTheDatabase)
{
    for (bool databaseFirst : {false, true}) {
        SCOPED_TRACE(databaseFirst ? "the database goes first" : "the engine goes first");
        const long before = settings.use_count();
        {
            engine::CancellationTokenSource shown;
            auto load = icons->Load(Game("fakes_1"), shown.Token());
            ASSERT_TRUE(StepUntil([] {
                engine::Engine::Current().Service<engine::WorkerPool>().WaitIdle();
                return engine::RequestsInFlight() == 1;
            }, 600));
            load.Forget();
        }
        if (databaseFirst) icons.reset();
        engine.reset();
        icons.reset();
        EXPECT_EQ(settings.use_count(), before - 1) << "the load keeps the database's state";
        RestartEngine();
        icons = std::make_unique<GamesIconsDatabase>(settings, internet);
    }
}

TEST_F(GamesIconsDatabaseTest, OfflineAfterARestartTheIconComesFromDisk)
{
    LoadNow(Game("sort_by_size_1"))->Dispose();
    ASSERT_TRUE(DiskCopyWritten("sort_by_size_1"));
    icons.reset();
    RestartEngine();
    internet->online = false;
    icons = std::make_unique<GamesIconsDatabase>(settings, internet);
    auto handle = LoadNow(Game("sort_by_size_1"));
    EXPECT_TRUE(handle->IsValid());
    EXPECT_EQ(Hits(IconPath("sort_by_size_1")), 1);

    // Nothing on disk and no connection: the load fails.
    auto missing = icons->Load(Game("videos_1"), {});
    ASSERT_TRUE(Finish(missing));
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_EQ(Hits(IconPath("videos_1")), 0);
}

// The frame thread only hands an icon's bytes on: with every worker held, the answer from the
// server is in but the icon is not made until the workers are free again.
TEST_F(GamesIconsDatabaseTest, AnIconFromTheServerIsDecodedOnAWorker)
{
    settleWritesEachFrame = false;
    auto load = icons->Load(Game("fakes_1"), {});
    ASSERT_TRUE(StepUntil([] {
        engine::Engine::Current().Service<engine::WorkerPool>().WaitIdle();
        return engine::RequestsInFlight() == 1;
    }, 600));
    {
        engine::test::HeldPool held(engine::Engine::Current().Service<engine::WorkerPool>());
        // Frames while the answer is on its way do not count: a starved server thread answers late.
        ASSERT_TRUE(StepUntil([] { return engine::RequestsInFlight() == 0; }, 600)) << "the server has answered";
        Step(5);
        EXPECT_FALSE(load.IsCompleted()) << "decoded on the frame thread";
    }
    ASSERT_TRUE(Finish(load));
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_TRUE(load.Result() && load.Result()->IsValid());
    EXPECT_TRUE(DiskCopyWritten("fakes_1"));
}

// An icon read from the disk copy is decoded on a worker too: once its file has been read, with
// every worker held, the icon is not made until the workers are free again.
TEST_F(GamesIconsDatabaseTest, AnIconFromTheDiskIsDecodedOnAWorker)
{
    LoadNow(Game("fakes_1"))->Dispose();
    ASSERT_TRUE(DiskCopyWritten("fakes_1"));
    icons.reset();
    RestartEngine();
    icons = std::make_unique<GamesIconsDatabase>(settings, internet);

    const std::string copy = icons->DiskCache().GetFilePath("fakes_1").string();
    auto read = std::make_shared<std::atomic<bool>>(false);
    auto ops = engine::Files::SystemOperations();
    ops.open = [real = ops.open, copy, read](const engine::Files::At& file, int flags, mode_t mode) {
        if (copy == file.path && (flags & O_ACCMODE) == O_RDONLY) *read = true;
        return real(file, flags, mode);
    };
    engine::Files::ScopedOperations seen(ops);
    auto load = icons->Load(Game("fakes_1"), {});
    // Each frame ends once the workers' jobs are done, so the read is over when it is seen.
    ASSERT_TRUE(StepUntil([&] { return read->load() || load.IsCompleted(); }, 200));
    ASSERT_FALSE(load.IsCompleted()) << "the copy is read, the icon not yet made";
    settleWritesEachFrame = false;
    {
        engine::test::HeldPool held(engine::Engine::Current().Service<engine::WorkerPool>());
        Step(5);
        EXPECT_FALSE(load.IsCompleted()) << "decoded on the frame thread";
    }
    settleWritesEachFrame = true;
    ASSERT_TRUE(Finish(load));
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_TRUE(load.Result() && load.Result()->IsValid());
    EXPECT_EQ(Hits(IconPath("fakes_1")), 1) << "the icon came from the disk";
}

TEST_F(GamesIconsDatabaseTest, BytesThatDoNotDecodeNeverReachTheDisk)
{
    ASSERT_TRUE(engine::Files::WriteAtomic(content / "videos" / "videos_1" / "videos_1.png", "not a picture"));
    auto task = icons->Load(Game("videos_1"), {});
    ASSERT_TRUE(Finish(task));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_TRUE(log->Contains("Failed to load texture from PNG data."));
    Step(30);
    EXPECT_FALSE(fs::exists(icons->DiskCache().GetFilePath("videos_1")));
    EXPECT_EQ(icons->SharesOf("videos_1"), 0);

    // A server error is reported with the address.
    fs::remove(content / "videos" / "videos_1" / "videos_1.png");
    auto gone = icons->Load(Game("videos_1"), {});
    ASSERT_TRUE(Finish(gone));
    EXPECT_TRUE(gone.IsFaulted());
    EXPECT_TRUE(log->Contains("Error downloading image from " + srv.Url(IconPath("videos_1"))));
}

TEST_F(GamesIconsDatabaseTest, AnUnusableDiskCopyIsRemovedAndFetchedAgain)
{
    ASSERT_TRUE(engine::Files::WriteAtomic(icons->DiskCache().GetFilePath("fakes_1"), "garbage"));
    auto handle = LoadNow(Game("fakes_1"));
    EXPECT_TRUE(handle->IsValid());
    EXPECT_EQ(Hits(IconPath("fakes_1")), 1);
    ASSERT_TRUE(StepUntil([&] {
        engine::Engine::Current().Service<engine::WorkerPool>().WaitIdle();
        auto bytes = engine::Files::Read(icons->DiskCache().GetFilePath("fakes_1"));
        return bytes && *bytes != "garbage";
    }, 2000));
    auto served = engine::Files::Read(content / "fakes" / "fakes_1" / "fakes_1.png");
    EXPECT_EQ(engine::Files::Read(icons->DiskCache().GetFilePath("fakes_1")), served);
}

TEST_F(GamesIconsDatabaseTest, EachWaiterEndsItsOwnWait)
{
    engine::CancellationTokenSource first;
    auto a = icons->Load(Game("fakes_1"), first.Token());
    auto b = icons->Load(Game("fakes_1"), {});
    first.Cancel();
    ASSERT_TRUE(Finish(a));
    EXPECT_TRUE(a.IsCanceled());
    ASSERT_TRUE(Finish(b));
    ASSERT_TRUE(b.IsCompletedSuccessfully());
    EXPECT_EQ(icons->SharesOf("fakes_1"), 1);
    b.Result()->Dispose();

    // Every waiter gone: the load stops; a later request starts afresh.
    engine::CancellationTokenSource only;
    auto c = icons->Load(Game("videos_1"), only.Token());
    only.Cancel();
    ASSERT_TRUE(Finish(c));
    EXPECT_TRUE(c.IsCanceled());
    auto d = LoadNow(Game("videos_1"));
    EXPECT_TRUE(d->IsValid());
    EXPECT_EQ(icons->SharesOf("videos_1"), 1);
}

TEST_F(GamesIconsDatabaseTest, DrawingPagesShowTheChildsPicture)
{
    const fs::path data = engine::Application::PersistentDataPath();
    auto png = engine::Files::Read(content / "fakes" / "fakes_1" / "fakes_1.png");
    ASSERT_TRUE(png);
    ASSERT_TRUE(engine::Files::WriteAtomic(data / "coloringpack_0_image_number_1_icon.png", *png));
    auto page = GameData::Make("endless_coloring_page_9", "coloring", "");
    auto handle = LoadNow(page);
    EXPECT_EQ(handle->Texture2D()->Name(), "iconDrawings_endless_coloring_page_9");
    EXPECT_EQ(engine::Files::Read(data / "endless_coloring_page_9" / "endless_coloring_page_9_icon.png"), png);
    EXPECT_TRUE(fs::exists(data / "coloringpack_0_image_number_1_icon.png")); // the old copy stays
    EXPECT_TRUE(log->Contains("Exists"));
    EXPECT_EQ(AllHits(), 0);

    // A page without a picture falls through to the disk and server tiers.
    auto sample = LoadNow(Game("endless_drawing_page_1"));
    EXPECT_EQ(sample->Texture2D()->Name(), "endless_drawing_page_1");
    EXPECT_EQ(Hits(IconPath("endless_drawing_page_1")), 1);
}

TEST(IconsDiskCacheNames, ForbiddenCharactersBecomeUnderscores)
{
    EXPECT_EQ(IconsDiskCache::SafeFileName("fakes_1"), "fakes_1");
    EXPECT_EQ(IconsDiskCache::SafeFileName("a/b:c*d"), "a_b_c_d");
    EXPECT_EQ(IconsDiskCache::SafeFileName("../up"), ".._up");
    const auto& table = Core::DrawingsCache::s_iconsDataBase();
    EXPECT_EQ(table.size(), 120u);
    EXPECT_EQ(table.at("endless_coloring_page_9"), "/coloringpack_0_image_number_1_icon.png");
    EXPECT_EQ(table.at("endless_drawing_page_16"), "/drawing_pack_0_image_image0_icon.png");
    EXPECT_EQ(table.at("endless_coloring_page_90"), "/coloringpack_5_image_ed_89_volcano_icon.png");
}

} // namespace
} // namespace Velmora::games_tests
