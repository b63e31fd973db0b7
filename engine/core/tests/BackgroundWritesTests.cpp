#include "engine/core/BackgroundWrites.h"
#include "engine/core/Files.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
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

} // namespace
} // namespace engine
