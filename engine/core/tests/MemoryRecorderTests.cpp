// Memory recorders read the process's own figures; the collector's counter is never valid here.
#include "engine/core/MemoryRecorder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Start gives back a recorder whatever it is asked for, and Valid tells whether it reads anything.
// An invalid one reads 0, be it for an unsupported counter, another category or after Release.
TEST(MemoryRecorderTest, TheProcessCountersAreValidUntilReleasedAndOnlyInTheMemoryCategory)
{
    auto total = MemoryRecorder::Start(MemoryRecorder::kCategory, MemoryRecorder::TotalReservedMemory);
    auto used = MemoryRecorder::Start(MemoryRecorder::kCategory, MemoryRecorder::SystemUsedMemory);
    auto gc = MemoryRecorder::Start(MemoryRecorder::kCategory, MemoryRecorder::GcReservedMemory);
    // Asserted first, as two invalid recorders would both read 0 and pass the comparison below.
    ASSERT_TRUE(total.Valid());
    ASSERT_TRUE(used.Valid());
    EXPECT_GE(total.LastValue(), used.LastValue()) << "what is resident was reserved first";
    EXPECT_GT(used.LastValue(), 0);
    EXPECT_FALSE(gc.Valid());
    EXPECT_EQ(gc.LastValue(), 0);

    EXPECT_FALSE(MemoryRecorder::Start("Render", MemoryRecorder::TotalReservedMemory).Valid());
    EXPECT_FALSE(MemoryRecorder().Valid());
    total.Release();
    EXPECT_FALSE(total.Valid());
    EXPECT_EQ(total.LastValue(), 0);
}

} // namespace
} // namespace engine
