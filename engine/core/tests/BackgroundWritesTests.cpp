#include "engine/core/BackgroundWrites.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>
#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace engine {
namespace {

class BackgroundWritesTest : public ::testing::Test {
protected:
    void SetUp() override { folder = test::MakeTempDir("background-writes"); }
    void TearDown() override
    {
        BackgroundWrites::WaitAll();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
};

// Each file ends with the last content given for it, forced to the disk on the writer thread;
// the caller only waits when it asks to.
TEST_F(BackgroundWritesTest, TheLastContentWinsAndIsForcedToTheDiskOffTheCallingThread)
{
    const auto caller = std::this_thread::get_id();
    std::atomic<int> onCaller{0}, offCaller{0};
    auto ops = Files::SystemOperations();
    const auto real = ops;
    ops.fsync = [&, real](int fd) {
        (std::this_thread::get_id() == caller ? onCaller : offCaller)++;
        return real.fsync(fd);
    };
    Files::ScopedOperations hooked(ops);
    std::mutex mutex;
    std::vector<bool> outcomes;
    auto record = [&](bool written) {
        std::lock_guard lock(mutex);
        outcomes.push_back(written);
    };
    for (int i = 1; i <= 50; ++i) {
        BackgroundWrites::Write(folder / "a.json", "a" + std::to_string(i), record);
        BackgroundWrites::Write(folder / "sub" / "b.json", "b" + std::to_string(i), record);
    }
    BackgroundWrites::WaitUnder(folder / "sub");
    EXPECT_EQ(Files::Read(folder / "sub" / "b.json"), "b50");
    BackgroundWrites::Wait(folder / "a.json");
    EXPECT_EQ(Files::Read(folder / "a.json"), "a50");
    std::lock_guard lock(mutex);
    EXPECT_EQ(outcomes.size(), 100u) << "every writer hears how its content (or the newer one) went";
    EXPECT_TRUE(std::all_of(outcomes.begin(), outcomes.end(), [](bool ok) { return ok; }));
    EXPECT_EQ(onCaller, 0);
    EXPECT_GT(offCaller, 0);
}

TEST_F(BackgroundWritesTest, AWriteThatFailsIsReportedAndLeavesNothingWaiting)
{
    ASSERT_TRUE(Files::WriteAtomic(folder / "blocker", "x")); // a file where a folder should be
    std::atomic<int> failed{0};
    BackgroundWrites::Write(folder / "blocker" / "prefs.json", "{}", [&](bool written) { failed += written ? 0 : 1; });
    BackgroundWrites::Wait(folder / "blocker" / "prefs.json");
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Files::Read(folder / "blocker"), "x");
}

// Done() turns true only once the write's own callback has run, so the frame thread that goes on
// when it reads done sees what the callback did.
TEST_F(BackgroundWritesTest, ATrackedWriteReadsDoneOnlyOnceItsCallbackHasRun)
{
    // The writer thread is held in an earlier write's callback until the tracked write is known,
    // so its callback can read the write's own outcome.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    BackgroundWrites::Write(folder / "first.json", "1", [released](bool) { released.wait(); });
    std::optional<BackgroundWrites::Tracked> tracked;
    std::atomic<int> calls{0};
    std::atomic<bool> doneInside{true};
    tracked = BackgroundWrites::WriteTracked(folder / "second.json", "2", [&](bool) {
        doneInside = tracked->Done();
        ++calls;
    });
    release.set_value();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!tracked->Done() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    ASSERT_TRUE(tracked->Done());
    EXPECT_EQ(calls.load(), 1) << "the callback has run when done is read";
    EXPECT_FALSE(doneInside.load()) << "inside its callback the write is not done yet";
    EXPECT_TRUE(tracked->Written());
    BackgroundWrites::Wait(folder / "second.json");
    EXPECT_EQ(calls.load(), 1);
    EXPECT_EQ(Files::Read(folder / "second.json"), "2");
}

// A merged write reads the file under its lock: one that another writer (another process)
// holds is waited for, and what that writer put there is what the merge is given.
TEST_F(BackgroundWritesTest, AMergedWriteWaitsForTheLockAndFoldsInWhatIsOnTheDisk)
{
    const auto file = folder / "record.json";
    ASSERT_TRUE(Files::WriteAtomic(file, "a"));
    auto lockFile = file;
    lockFile += ".lock";
    const int other = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    std::promise<void> composed;
    auto seen = composed.get_future();
    std::optional<std::string> given;
    BackgroundWrites::WriteMerged(file, [&](const std::optional<std::string>& onDisk) {
        given = onDisk;
        composed.set_value();
        return std::optional<std::string>(onDisk.value_or("") + "+b");
    });
    EXPECT_EQ(seen.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout) << "it waits for the lock";
    ASSERT_TRUE(Files::WriteAtomic(file, "a+c")); // what the lock's holder wrote
    ::close(other);
    BackgroundWrites::Wait(file);
    EXPECT_EQ(given, "a+c");
    EXPECT_EQ(Files::Read(file), "a+c+b");
    // Two merges waiting for one file are applied in turn, neither replacing the other.
    std::promise<void> release;
    auto hold = release.get_future().share();
    BackgroundWrites::Write(folder / "first.json", "1", [hold](bool) { hold.wait(); });
    for (const char* part : {"+d", "+e"})
        BackgroundWrites::WriteMerged(file, [part](const std::optional<std::string>& onDisk) {
            return std::optional<std::string>(onDisk.value_or("") + part);
        });
    release.set_value();
    BackgroundWrites::Wait(file);
    EXPECT_EQ(Files::Read(file), "a+c+b+d+e");
}

// Under a file-size limit (ulimit -f) a write past it fails as one to a full disk fails: the
// writer is told, the old file stays whole, and the app goes on. Run in a process of its own,
// since the limit holds for the whole process.
TEST_F(BackgroundWritesTest, AWritePastTheFileSizeLimitFailsAndTheAppGoesOn)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto file = folder / "record.json";
    ASSERT_TRUE(Files::WriteAtomic(file, "old"));
    auto child = [&] {
        Engine engine;
        const rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string big(200 * 1024, 'x');
        bool ok = !Files::WriteAtomic(file, big) && Files::Read(file) == "old";
        int failed = 0;
        BackgroundWrites::Write(file, big, [&](bool written) { failed += written ? 0 : 1; });
        BackgroundWrites::WriteMerged(file, [&](const std::optional<std::string>&) { return std::optional(big); },
                                      [&](bool written) { failed += written ? 0 : 1; });
        BackgroundWrites::Wait(file);
        ok = ok && failed == 2 && Files::Read(file) == "old";
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            ok = ok && entry.path().filename().string().find(".tmp") == std::string::npos; // none left behind
        std::_Exit(ok ? 0 : 1);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace engine
