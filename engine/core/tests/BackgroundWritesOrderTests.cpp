// What waits for one file on the writer thread lands in the order it was asked for.
#include "engine/core/BackgroundWrites.h"
#include "engine/core/Files.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <optional>
#include <string>

namespace engine {
namespace {

using BackgroundWritesOrderTest = test::EngineTest;

// A whole content asked for after a merge of the same file holds everything: the merge still
// waiting is dropped with the content it came before, never applied over the newer content.
TEST_F(BackgroundWritesOrderTest, AWholeWriteAfterAWaitingMergeIsWhatTheFileHolds)
{
    const auto file = dataDir / "record.json";
    ASSERT_TRUE(Files::WriteAtomic(file, "old"));
    // The writer thread held in an earlier write's callback until both are queued.
    std::promise<void> release;
    auto hold = release.get_future().share();
    BackgroundWrites::Write(dataDir / "first.json", "1", [hold](bool) { hold.wait(); });
    std::atomic<int> mergeDone{0};
    BackgroundWrites::WriteMerged(
        file, [](const std::optional<std::string>& onDisk) { return std::optional<std::string>(onDisk.value_or("") + "+merged"); },
        [&](bool written) { mergeDone += written ? 1 : 100; });
    BackgroundWrites::Write(file, "whole");
    release.set_value();
    BackgroundWrites::Wait(file);
    EXPECT_EQ(Files::Read(file), "whole");
    EXPECT_EQ(mergeDone.load(), 1) << "the dropped merge hears the outcome of the write that replaced it";
    BackgroundWrites::WaitAll(); // before the folder goes
}

} // namespace
} // namespace engine
