// The equation lesson played from its packed sample with simulated touches.
#include "GameContents/games/math/QuillonCompany_math_7c8c9c86/GameMain.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"
#include "GameContents/kits/math_kit/testing/CoveredLessonTest.h"

#include "engine/input/InputSimulator.h"

#include <set>

namespace GameContents::QuillonCompany_math_7c8c9c86 {
void Register(engine::Registry& registry);
}

namespace GameContents::QuillonCompany_math_7c8c9c86::test {
namespace {


class EquationLessonTest : public MathKit::test::ModuleLessonTest<MathKit::test::CoveredLessonTest, GameMain, &Register> {
protected:
    EquationLessonTest() : ModuleLessonTest("math_7c8c9c86") {}
};

// Each effect plays on an object of its own at the scene's root, not under the sound manager.
TEST_F(EquationLessonTest, EffectsPlayOnObjectsAtTheSceneRoot)
{
    ExpectEffectSourcesParented<GameMain>("math_7c8c9c86", false);
}

TEST_F(EquationLessonTest, ThePackedLessonPlaysEveryTaskAndFinishesOnce)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_EQ(gm->PlayableTasks().size(), 3u);
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(WaitUntilPresented(gm));
        EXPECT_EQ(gm->CurrentTaskIndex(), level);
        if (level == 0) Screenshot("math-7c8c9c86-level", gm->Row());
        const int started = gm->LevelsStarted();
        ASSERT_TRUE(PlayLevel(gm));
        if (level < 2) {
            ASSERT_TRUE(StepUntil([&] { return gm->LevelsStarted() > started; }, 1200));
        }
    }
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 1200));
    // It finishes in the frame its finishing voice ends, and never again.
    EXPECT_EQ(hub->Events().back(), "finish");
    EXPECT_FALSE(LessonTemplate::VoiceOver::Inst()->IsSoundPlaying());
    Step(240);
    EXPECT_EQ(hub->Count("finish"), 1);
    // Every level showed the repeat button when its task voices ended.
    EXPECT_GE(hub->Count("showRepeat"), 3);
    ExpectNoErrorLogged();
}

TEST_F(EquationLessonTest, TheRepeatKeyPlaysTheTaskVoiceAgainAndBringsBackTheButton)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_TRUE(WaitUntilPresented(gm));
    const int megaphones = hub->Count("showMegafone");
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(2);
    EXPECT_EQ(hub->Count("showMegafone"), megaphones + 1);
    EXPECT_TRUE(LessonTemplate::VoiceOver::Inst()->RepetitionButtonDoesNothing);
    // A second press while that voice plays does nothing.
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(2);
    EXPECT_EQ(hub->Count("showMegafone"), megaphones + 1);
    ASSERT_TRUE(StepUntil([&] { return !LessonTemplate::VoiceOver::Inst()->RepetitionButtonDoesNothing; }, 120));
}

TEST_F(EquationLessonTest, ARightAnswerDuringTheTaskVoicesStopsThemAndBringsNoRepeatButton)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    // The first task voice plays once the intro has ended.
    ASSERT_TRUE(StepUntil([&] { return gm->Row() && gm->TouchesOpen() && !gm->Offered().empty(); }, 600));
    ASSERT_FALSE(gm->TaskSoundPlayed());
    const int shown = hub->Count("showRepeat");
    auto* gap = gm->Row()->hiddensList[0].Get();
    // What the right number reports when its snap into the gap has ended.
    gm->CorrectAnswerFound(gap, gm->Offered()[0].Get());
    EXPECT_FALSE(LessonTemplate::VoiceOver::Inst()->IsSoundPlaying());
    EXPECT_FALSE(LessonTemplate::VoiceOver::Inst()->MegaphoneIsShown());
    ASSERT_TRUE(StepUntil([&] { return gm->CurrentTaskIndex() == 1; }, 1500));
    EXPECT_EQ(hub->Count("showRepeat"), shown) << "the answered level never shows its repeat button";
    EXPECT_FALSE(gm->TaskSoundPlayed());
}

TEST_F(EquationLessonTest, ColourIndicesOfALevelAreOneToTheNumberCountEachOnce)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_TRUE(StepUntil([&] { return gm->NumbersInPlace(); }, 600));
    // The sample's outline colours are all different, so each number's outline names its index.
    std::multiset<std::string> outlines;
    for (const auto& ns : gm->Row()->_nsList)
        if (ns->GetSceneObject()->ActiveInHierarchy()) outlines.insert(::testing::PrintToString(ns->_myOutlineImg->Color()));
    for (const auto& nm : gm->Offered()) outlines.insert(::testing::PrintToString(nm->GetOutlineColor()));
    EXPECT_EQ(std::set<std::string>(outlines.begin(), outlines.end()).size(), outlines.size());
    EXPECT_EQ(outlines.size(), 5u);
}

} // namespace
} // namespace GameContents::QuillonCompany_math_7c8c9c86::test
