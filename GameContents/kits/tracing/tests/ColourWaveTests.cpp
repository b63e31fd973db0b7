// The guide's colour wave on its own, over a row of counted parts: the dye a part every 0.2 s,
// the white wave from the owner's part on, the dye again 0.5 s after the white one has passed
// the end, and a stop that leaves both where they are.
#include "GameContents/kits/tracing/ColourWave.h"

#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace GameContents::Tracing::test {
namespace {

constexpr engine::Color kDye{1, 0, 0, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

class ColourWaveTest : public engine::test::EngineTest {
protected:
    // Seconds in frames of the fixed step.
    static int Frames(float seconds) { return int(seconds * 60.0f + 0.5f); }
    // Just past one step of the wave.
    void OneStep() { Step(Frames(ColourWave::kStep) + 1); }

    int parts = 4;
    int fadeFrom = 2;
    std::vector<std::pair<int, engine::Color>> tints;
    ColourWave wave{[this] { return parts; }, [this] { return fadeFrom; },
                    [this](int index, engine::Color colour) { tints.emplace_back(index, colour); }};
};

TEST_F(ColourWaveTest, TheDyeRunsAPartAStepTheWhiteFollowsFromTheOwnersPartAndTheDyeComesBackAfterThePause)
{
    wave.color = kDye;
    wave.Dye();
    ASSERT_EQ(tints.size(), 1u);
    EXPECT_EQ(tints[0], std::make_pair(0, kDye));
    OneStep();
    ASSERT_EQ(tints.size(), 2u);
    EXPECT_EQ(tints[1].first, 1) << "one part a step";
    OneStep();
    // At the owner's part the white wave starts on the first part, then the dye goes on.
    ASSERT_EQ(tints.size(), 4u);
    EXPECT_EQ(tints[2], std::make_pair(0, kWhite));
    EXPECT_EQ(tints[3], std::make_pair(2, kDye));
    EXPECT_EQ(wave.fadeIndex, 1);
    OneStep();
    EXPECT_EQ(wave.colorIndex, 4) << "the dye has reached the end and stops there";
    EXPECT_EQ(wave.fadeIndex, 2);
    OneStep();
    OneStep();
    EXPECT_EQ(wave.fadeIndex, 4) << "the white wave has whitened the last part";
    tints.clear();
    OneStep();
    EXPECT_EQ(wave.colorIndex, 0) << "set back to the start for the pause";
    EXPECT_TRUE(tints.empty()) << "not at once";
    ASSERT_TRUE(StepUntil([&] { return !tints.empty(); }, Frames(ColourWave::kRestart) + 2));
    EXPECT_EQ(tints.front(), std::make_pair(0, kDye)) << "the dye runs again from the first part";
}

TEST_F(ColourWaveTest, NoWhiteWaveBeforeADyeAndAStopLeavesBothWavesWhereTheyAre)
{
    wave.Fade();
    Step(Frames(1.0f));
    EXPECT_TRUE(tints.empty()) << "nothing to whiten before the dye has run";
    wave.Dye();
    OneStep();
    wave.Stop();
    const auto seen = tints.size();
    Step(Frames(2.0f));
    EXPECT_EQ(tints.size(), seen);
    EXPECT_EQ(wave.colorIndex, 2);
    wave.Restart();
    EXPECT_EQ(wave.colorIndex, 0);
    EXPECT_EQ(wave.fadeIndex, 0);
}

TEST_F(ColourWaveTest, AnEmptyRowTakesNoDye)
{
    parts = 0;
    wave.Dye();
    Step(Frames(1.0f));
    EXPECT_TRUE(tints.empty());
    EXPECT_EQ(wave.colorIndex, 0);
}

} // namespace
} // namespace GameContents::Tracing::test
