#include "engine/render/FrameRateLog.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(FrameRateLogTest, ReportsOnceASecondTheFramesShownAndTheirTime)
{
    FrameRateLog log;
    auto t = FrameRateLog::Clock::time_point{} + 10s;
    log.FrameStarted(t);
    EXPECT_EQ(log.FrameShown(t + 3ms), "") << "the first frame opens the second";
    std::string line;
    int lines = 0;
    // 60 frames a second of 3 ms each, one of them 9 ms.
    for (int i = 1; i <= 120; ++i) {
        auto start = t + i * 50ms / 3;
        log.FrameStarted(start);
        line = log.FrameShown(start + (i == 30 ? 9ms : 3ms));
        if (!line.empty()) {
            ++lines;
            EXPECT_EQ(line, lines == 1 ? "Frame rate: 60.0 fps, frame time 3.1 ms (longest 9.0 ms)"
                                       : "Frame rate: 60.0 fps, frame time 3.0 ms (longest 3.0 ms)")
                << i;
        }
    }
    EXPECT_EQ(lines, 2);
}

} // namespace
} // namespace engine
