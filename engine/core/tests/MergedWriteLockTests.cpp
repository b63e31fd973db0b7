// The lock of a merged write: one writer at a time reads and replaces the record, and a lock that
// another writer keeps too long is waited for a bounded time only.
#include "engine/core/Files.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {
namespace {

using MergedWriteLockTest = test::EngineTest;

// Two writers of one record at once, each reading it, waiting for the other and adding its mark:
// the lock lets only one read until the other has written, so neither mark is lost. (The wait is
// the writers' own, bounded: under the lock the second never comes while the first composes.)
TEST_F(MergedWriteLockTest, TwoMergedWritesAtOnceKeepBothMarks)
{
    const auto file = dataDir / "record.txt";
    std::mutex mutex;
    std::condition_variable changed;
    int composing = 0;
    auto writer = [&](char mark) {
        return Files::WriteMerged(file, [&, mark](const std::optional<std::string>& onDisk) {
            std::unique_lock lock(mutex);
            ++composing;
            changed.notify_all();
            changed.wait_for(lock, std::chrono::milliseconds(500), [&] { return composing == 2; });
            return std::optional<std::string>(onDisk.value_or("") + mark);
        });
    };
    auto first = std::async(std::launch::async, writer, 'a');
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(30), [&] { return composing > 0; }));
    }
    auto second = std::async(std::launch::async, writer, 'b');
    EXPECT_TRUE(first.get());
    EXPECT_TRUE(second.get());
    const auto text = Files::Read(file);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), 2u) << *text;
    EXPECT_NE(text->find('a'), std::string::npos) << *text;
    EXPECT_NE(text->find('b'), std::string::npos) << *text;
}

// A writer that keeps the lock (another app hung while it held it) holds up a save for
// MergeLockWaitMs only: then the record is written without the lock, and the log says so.
TEST_F(MergedWriteLockTest, ALockHeldTooLongIsWaitedForABoundedTimeAndSaid)
{
    const auto file = dataDir / "record.txt";
    auto lockFile = file;
    lockFile += ".lock";
    ASSERT_TRUE(Files::WriteAtomic(file, "old"));
    const int other = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    const auto start = std::chrono::steady_clock::now();
    auto write = std::async(std::launch::async, [&] {
        return Files::WriteMerged(file, [](const std::optional<std::string>& onDisk) {
            return std::optional<std::string>(onDisk.value_or("") + "+new");
        });
    });
    // Far past the bound on a loaded machine; a writer that waits for ever is let go after it.
    const bool ended = write.wait_for(std::chrono::milliseconds(Files::MergeLockWaitMs) * 5) == std::future_status::ready;
    const auto waited = std::chrono::steady_clock::now() - start;
    ::close(other);
    EXPECT_TRUE(ended) << "the write waits for the lock without a bound";
    EXPECT_TRUE(write.get());
    if (ended) {
        EXPECT_GE(waited, std::chrono::milliseconds(Files::MergeLockWaitMs)) << "it waits the whole bound first";
    }
    EXPECT_EQ(Files::Read(file), "old+new");
    EXPECT_TRUE(log->Contains(LogLevel::Warning,
                             "Files: record.txt.lock is held too long by another writer; record.txt is written without it"));
}

// A start that finds a cut-off write beside the record while another writer keeps the lock (it
// is merging into the record) leaves it for the next start: taking it without the lock would
// replace the record under the other writer's merge.
TEST_F(MergedWriteLockTest, ACutOffWriteIsLeftWhileAnotherWriterHoldsTheLockTooLong)
{
    const auto file = dataDir / "record.txt";
    auto lockFile = file;
    lockFile += ".lock";
    ASSERT_TRUE(Files::WriteAtomic(file, "{old}"));
    const auto left = file.string() + ".tmp4194304-0";
    ASSERT_TRUE(Files::WriteDurably(left, "{new}"));
    std::filesystem::last_write_time(left, std::filesystem::last_write_time(file) + std::chrono::seconds(2));
    const int other = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    const bool taken = Files::TakeNewerTemporary(file, 64, [](std::string_view) { return true; }, "Test");
    ::close(other);
    EXPECT_FALSE(taken);
    EXPECT_EQ(Files::Read(file), "{old}");
    EXPECT_EQ(Files::Read(left), "{new}") << "left for the next start";
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Test: record.txt.lock is held too long by another writer; the cut-off "
                                                 "writes beside record.txt are left for the next start"));
    // Once the lock is free, the next start takes it.
    EXPECT_TRUE(Files::TakeNewerTemporary(file, 64, [](std::string_view) { return true; }, "Test"));
    EXPECT_EQ(Files::Read(file), "{new}");
}

} // namespace
} // namespace engine
