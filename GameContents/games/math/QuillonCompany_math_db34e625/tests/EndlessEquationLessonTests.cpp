// The endless equation lesson played from its packed sample with simulated touches.
#include "GameContents/games/math/QuillonCompany_math_db34e625/GameMain.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"
#include "GameContents/kits/math_kit/row/Sign.h"
#include "GameContents/kits/math_kit/testing/CoveredLessonTest.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/InputSimulator.h"

#include <set>

namespace GameContents::QuillonCompany_math_db34e625 {
void Register(engine::Registry& registry);
}

namespace GameContents::QuillonCompany_math_db34e625::test {
namespace {

using LessonTemplate::VoiceOver;


class EndlessEquationLessonTest : public MathKit::test::ModuleLessonTest<MathKit::test::CoveredLessonTest, GameMain, &Register> {
protected:
    EndlessEquationLessonTest() : ModuleLessonTest("math_db34e625") {}
};

// Each effect plays on an object of its own under the sound manager's object.
TEST_F(EndlessEquationLessonTest, EffectsPlayOnChildrenOfTheSoundManager)
{
    ExpectEffectSourcesParented<GameMain>("math_db34e625", true);
}

TEST_F(EndlessEquationLessonTest, EveryLevelPosesTheFirstTaskAgainWithItsIntroAndNeverFinishes)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        // The introduction opens every level, not only the first.
        EXPECT_TRUE(HearsWithin("intro", 120));
        ASSERT_TRUE(StepUntil([&] { return gm->Row() && gm->NumbersInPlace(); }, 600));
        EXPECT_EQ(gm->CurrentTaskIndex(), 0);
        // The row shows the task as drawn for this level.
        int numbers = 0;
        for (const auto& e : gm->_taskListForLevel.GetTask(0)->GetAsArrayListReadOnly()) numbers += e.isNumber;
        EXPECT_EQ(int(gm->Row()->_nsList.size()), numbers);
        // Its signs and numbers, pressed, only restart the hint countdown.
        for (const auto& sign : gm->Row()->_signList) EXPECT_TRUE(sign->_pressRestartsHintsOnly);
        for (const auto& number : gm->Row()->_nsList) EXPECT_TRUE(number->_pressRestartsHintsOnly);
        ASSERT_TRUE(WaitUntilPresented(gm));
        if (level == 0) Screenshot("math-db34e625-level", gm->Row());
        const int started = gm->LevelsStarted();
        ASSERT_TRUE(PlayLevel(gm));
        ASSERT_TRUE(StepUntil([&] { return gm->LevelsStarted() > started; }, 1500));
    }
    EXPECT_EQ(hub->Count("finish"), 0);
    ExpectNoErrorLogged();
}

// The offered numbers rise into their slots in silence, level after level: no appear sound sets
// off with a piece, though the lesson's sounds hold one (the row's own appear plays it).
TEST_F(EndlessEquationLessonTest, TheOfferedNumbersRiseWithoutTheAppearSound)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    auto* sounds = LessonTemplate::Sounds::Inst();
    ASSERT_TRUE(sounds && sounds->G && sounds->G->MovableAppear()) << "the sample has an appear sound";
    const auto appear = sounds->G->MovableAppear();
    // The one-shot sources sounding the appear clip now.
    auto appearing = [&] {
        std::set<const engine::AudioSource*> sources;
        for (auto* s : engine::SceneObject::FindObjectsOfType<engine::AudioSource>())
            if (s->GetSceneObject()->Name() == "One shot audio" && s->Clip() == appear) sources.insert(s);
        return sources;
    };
    auto rising = [&] {
        for (const auto& number : gm->Offered())
            if (number && number->GetSceneObject()->ActiveInHierarchy()) return true;
        return false;
    };
    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(StepUntil([&] { return gm->Row() && !gm->NumbersInPlace() && !rising(); }, 600));
        auto before = appearing();
        int setOff = 0, frames = 0;
        for (; !gm->NumbersInPlace() && frames < 600; ++frames) {
            Step();
            const auto now = appearing();
            if (rising())
                for (const auto* source : now) setOff += !before.contains(source);
            before = now;
        }
        ASSERT_TRUE(gm->NumbersInPlace()) << "the numbers stand in their slots";
        EXPECT_GT(gm->Offered().size(), 1u);
        EXPECT_EQ(setOff, 0) << "appear sounds while " << gm->Offered().size() << " numbers rose";
        if (level == 0) {
            ASSERT_TRUE(WaitUntilPresented(gm));
            const int started = gm->LevelsStarted();
            ASSERT_TRUE(PlayLevel(gm));
            ASSERT_TRUE(StepUntil([&] { return gm->LevelsStarted() > started; }, 1500));
        }
    }
}

TEST_F(EndlessEquationLessonTest, TouchesOpenOnlyOnceTheOfferedNumbersStandInTheirSlots)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_TRUE(StepUntil([&] { return gm->Row() != nullptr; }, 60));
    // While the numbers rise a drag of the right one reaches nothing.
    ASSERT_TRUE(StepUntil([&] { return !gm->Offered().empty() && gm->Offered()[0]->GetSceneObject()->ActiveInHierarchy(); }, 120));
    ASSERT_FALSE(gm->NumbersInPlace());
    auto* right = gm->Offered()[0].Get();
    auto* gap = gm->Row()->hiddensList[0].Get();
    DragWorld(right->GetTransform()->Position(), gap->GetTransform()->Position());
    Step(30);
    EXPECT_FALSE(gap->IsDone());
}

TEST_F(EndlessEquationLessonTest, ARepeatPlaysAFreshTaskVoiceAndTheButtonComesBack)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_TRUE(WaitUntilPresented(gm));
    ASSERT_TRUE(StepUntil([&] { return hub->Count("showRepeat") == 1; }, 120));
    engine::InputSimulator::KeyPress(engine::KeyCode::G);
    Step(2);
    EXPECT_TRUE(VoiceOver::Inst()->RepetitionButtonDoesNothing);
    EXPECT_TRUE(HearsWithin("task", 10));
    ASSERT_TRUE(StepUntil([&] { return !VoiceOver::Inst()->RepetitionButtonDoesNothing; }, 120));
    EXPECT_TRUE(StepUntil([&] { return hub->Count("showRepeat") == 2; }, 120));
}

} // namespace
} // namespace GameContents::QuillonCompany_math_db34e625::test
