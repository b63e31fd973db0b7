// The older equation lesson played once through from its packed sample with simulated touches.
#include "GameContents/games/math/QuillonCompany_math_afc1210e/GameMain.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"
#include "GameContents/kits/math_kit/testing/CopyLessonTest.h"

#include "engine/input/InputSimulator.h"

namespace GameContents::QuillonCompany_math_afc1210e {
void Register(engine::Registry& registry);
}

namespace GameContents::QuillonCompany_math_afc1210e::test {
namespace {

using LessonTemplate::MurrelSoundHelper;
using MathKit::NumberStill;

class CopyLessonTest : public MathKit::test::ModuleLessonTest<MathKit::test::CopyLessonTest, GameMain, &Register> {
protected:
    CopyLessonTest() : ModuleLessonTest("math_afc1210e") {}
};

// The lesson's sound manager stays across scene loads; its music ends with the lesson.
TEST_F(CopyLessonTest, TheSoundManagerOutlivesTheLessonAndItsMusicEndsWithIt)
{
    ExpectSoundManagerKeptAcrossLoads([&] { return Load() != nullptr; });
}

TEST_F(CopyLessonTest, EveryNumberTakesItsCopyAndTheLessonFinishesWhenTheLastRowHasFaded)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_EQ(gm->PlayableTasks().size(), 2u);
    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(WaitUntilOpen(gm));
        EXPECT_EQ(gm->TaskOnScreen(), level);
        if (level == 0) Screenshot("math-afc1210e-level", gm->Row());
        RefusedOnASign(gm);
        EXPECT_EQ(gm->CurrentTaskIndex(), level);
        const int started = gm->LevelsStarted();
        // A task with n numbers takes n right drops.
        EXPECT_EQ(PlaceEveryCopy(gm), 3);
        if (level == 0) {
            ASSERT_TRUE(StepUntil([&] { return gm->LevelsStarted() > started; }, 1500));
        }
    }
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 1500));
    // The row's fade ends the game; the finishing voice may still be speaking.
    EXPECT_TRUE(MurrelSoundHelper::Inst()->IsSoundPlaying());
    Step(240);
    EXPECT_EQ(hub->Count("finish"), 1);
    ExpectNoErrorLogged();
}

TEST_F(CopyLessonTest, ACopyReturnsHomeInItsFixedTimeWhateverTheDistance)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_TRUE(WaitUntilOpen(gm));
    auto* inMo = gm->Offered()[0]->InMo.Get();
    ASSERT_TRUE(inMo && inMo->Se);
    EXPECT_NEAR(FramesHome(inMo, {0.5f, 0, 0}), 30, 2) << "0.5 s";
    EXPECT_NEAR(FramesHome(inMo, {6.0f, 3.0f, 0}), 30, 2) << "0.5 s from farther too";
}

TEST_F(CopyLessonTest, ACopyOfTwoFitsATwoOfTheRowThatIsNotYetDone)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_TRUE(WaitUntilOpen(gm));
    // The first task is 2 + 2 = 4.
    const auto& row = gm->Row()->_nsList;
    ASSERT_EQ(row.size(), 3u);
    auto* two = OfferedTwoForRowOfTwos(gm);
    ASSERT_TRUE(two);
    EXPECT_TRUE(gm->CheckMatch(row[0].Get(), two));
    EXPECT_FALSE(gm->CheckMatch(row[2].Get(), two));
    EXPECT_FALSE(gm->CheckMatch(gm->Row()->_signList[0].Get(), two));
    row[0]->SetIsDone(true);
    EXPECT_FALSE(gm->CheckMatch(row[0].Get(), two)) << "a 2 already done takes no copy";
    EXPECT_TRUE(gm->CheckMatch(row[1].Get(), two));
}

TEST_F(CopyLessonTest, ARepeatPressDuringTheIntroIsIgnoredAndTheLevelGoesOn)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_TRUE(StepUntil([&] { return gm->IntroPlaying(); }, 60));
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(2);
    EXPECT_FALSE(MurrelSoundHelper::Inst()->RepetitionButtonDoesNothing);
    // The intro ends, the task voice follows and the numbers rise.
    ASSERT_TRUE(StepUntil([&] { return gm->TaskSoundPlayed(); }, 600));
    ASSERT_TRUE(WaitUntilOpen(gm));
    // After the intro a press repeats the task voice.
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(2);
    EXPECT_TRUE(MurrelSoundHelper::Inst()->RepetitionButtonDoesNothing);
}

} // namespace
} // namespace GameContents::QuillonCompany_math_afc1210e::test
