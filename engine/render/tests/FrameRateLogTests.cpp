#include "engine/render/FrameRateLog.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(FrameRateLogTest, ReportsOnceASecondTheFramesAndTheirTime)
{
    FrameRateLog log;
    auto t = FrameRateLog::Clock::time_point{} + 10s;
    log.FrameStarted(t);
    EXPECT_EQ(log.FrameEnded(t + 3ms), "") << "the first frame opens the second";
    std::string line;
    int lines = 0;
    // 60 frames a second of 3 ms each, one of them 9 ms.
    for (int i = 1; i <= 120; ++i) {
        auto start = t + i * 50ms / 3;
        log.FrameStarted(start);
        line = log.FrameEnded(start + (i == 30 ? 9ms : 3ms));
        if (!line.empty()) {
            ++lines;
            EXPECT_EQ(line, lines == 1 ? "Frame rate: 60.0 fps, frame time 3.1 ms (longest 9.0 ms)"
                                       : "Frame rate: 60.0 fps, frame time 3.0 ms (longest 3.0 ms)")
                << i;
        }
    }
    EXPECT_EQ(lines, 2);
}

TEST(FrameRateLogTest, CountsOnlyEndsOfFramesStartedSinceTheLastEnd)
{
    FrameRateLog log;
    auto t = FrameRateLog::Clock::time_point{} + 10s;
    // Before the first start (the window opened between frames) and a second end of one frame:
    // neither is a frame of its own, and neither is taken for a long one.
    EXPECT_EQ(log.FrameEnded(t), "");
    log.FrameStarted(t + 1ms);
    EXPECT_EQ(log.FrameEnded(t), "") << "ended before it started";
    EXPECT_EQ(log.FrameEnded(t + 6ms), "") << "the first frame opens the second";
    std::string line;
    for (int i = 1; i <= 61 && line.empty(); ++i) {
        auto start = t + 1ms + i * 50ms / 3;
        log.FrameStarted(start);
        line = log.FrameEnded(start + 5ms);
        if (line.empty()) line = log.FrameEnded(start + 900ms);
    }
    EXPECT_EQ(line, "Frame rate: 60.0 fps, frame time 5.0 ms (longest 5.0 ms)");
}

} // namespace
} // namespace engine
