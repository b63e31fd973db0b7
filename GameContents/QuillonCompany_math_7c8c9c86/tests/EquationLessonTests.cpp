// The equation lesson played from its packed sample with simulated touches.
#include "GameContents/QuillonCompany_math_7c8c9c86/GameMain.h"
#include "GameContents/lesson_template/hint/HintsManager.h"
#include "GameContents/lesson_template/testing/PackedLessonTest.h"
#include "GameContents/lesson_template/voice/VoiceOver.h"
#include "GameContents/math_kit/core/Register.h"
#include "GameContents/math_kit/numbers/NumberStill.h"
#include "GameContents/math_kit/row/Hidden.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/InputSimulator.h"

#include <set>


namespace GameContents::QuillonCompany_math_7c8c9c86 {
void Register(engine::Registry& registry);
}

namespace GameContents::QuillonCompany_math_7c8c9c86::test {
namespace {

using namespace GameContents::LessonTemplate::testing;
using MathKit::Hidden;
using MathKit::NumberStill;

constexpr const char* kLessonKey = "Assets/GameContents/QuillonCompany_math_7c8c9c86/Scenes/Main.kern";

class EquationLessonTest : public LessonTemplate::test::PackedLessonTest {
protected:
    void SetUp() override
    {
        PackedLessonTest::SetUp();
        MathKit::Register(engine->GetRegistry());
        Register(engine->GetRegistry());
    }
    GameMain* Load()
    {
        if (!LoadPackedScene("math", "math_7c8c9c86", kLessonKey)) return nullptr;
        Step();
        return GameMain::Inst();
    }
    // Steps until the clip named `name` plays on some source; false after `frames`.
    bool HearsWithin(const std::string& name, int frames)
    {
        return StepUntil(
            [&] {
                for (auto* s : engine::SceneObject::FindObjectsOfType<engine::AudioSource>())
                    if (s->IsPlaying() && s->Clip() && s->Clip()->Name().find(name) != std::string::npos) return true;
                return false;
            },
            frames);
    }
    void Drag(engine::Vector3 from, engine::Vector3 to)
    {
        PressAndMove(ScreenOf(from), ScreenOf(to), 8);
        Step(10);
        Release();
    }
    // The right piece and the gap, named by the lesson's own hint.
    static bool RightAndGap(GameMain* gm, NumberMovable*& right, Hidden*& gap)
    {
        engine::Vector2 start, end;
        engine::SceneObject* onHint = nullptr;
        if (!gm->GetHintPositions(start, end, onHint) || !onHint) return false;
        right = onHint->GetComponent<NumberMovable>();
        gap = gm->Row()->hiddensList[0].Get();
        return right && gap;
    }
};

TEST_F(EquationLessonTest, ThePackedLessonPlaysEveryTaskAndFinishesOnce)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_EQ(gm->PlayableTasks().size(), 3u);
    int wrongDropsChecked = 0;
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(StepUntil([&] { return gm->NumbersInPlace() && gm->TaskSoundPlayed(); }, 600));
        EXPECT_EQ(gm->CurrentTaskIndex(), level);
        NumberMovable* right = nullptr;
        Hidden* gap = nullptr;
        ASSERT_TRUE(RightAndGap(gm, right, gap));
        const auto& offered = gm->Offered();
        ASSERT_EQ(int(offered.size()), int(gm->Row()->_nsList.size()));
        EXPECT_EQ(offered[0].Get(), right) << "the right number stands in slot 0";

        // The offered numbers never repeat a value of the equation but the answer.
        std::set<int> rowValues;
        for (const auto& ns : gm->Row()->_nsList) rowValues.insert(ns->MyNumber());
        for (std::size_t i = 1; i < offered.size(); ++i) EXPECT_FALSE(rowValues.contains(offered[i]->MyNumber()));

        // A wrong number on the gap: the refusal clip, the number home, the level as it was.
        NumberMovable* wrong = offered[1].Get();
        const auto home = wrong->GetTransform()->Position();
        Drag(home, gap->GetTransform()->Position());
        EXPECT_TRUE(HearsWithin("wrong", 30));
        ASSERT_TRUE(StepUntil([&] { return engine::Vector2::Distance(wrong->GetTransform()->Position(), home) < 1e-3f; }, 240));
        EXPECT_FALSE(gap->IsDone());
        EXPECT_EQ(gm->CurrentTaskIndex(), level);
        // ... and on a fixed number of the row.
        NumberStill* still = gm->Row()->_nsList[0].Get();
        if (still->GetSceneObject()->ActiveInHierarchy()) {
            Drag(home, still->GetTransform()->Position());
            ASSERT_TRUE(StepUntil([&] { return engine::Vector2::Distance(wrong->GetTransform()->Position(), home) < 1e-3f; }, 240));
            EXPECT_FALSE(gap->IsDone());
        }
        ++wrongDropsChecked;

        // The right number fills the gap; the level finishes and the next begins (or the lesson ends).
        const int started = gm->LevelsStarted();
        Drag(right->GetTransform()->Position(), gap->GetTransform()->Position());
        ASSERT_TRUE(StepUntil([&] { return gap->IsDone(); }, 240));
        EXPECT_TRUE(gm->RepetitionButtonLocked() || !gm->TaskSoundPlayed() || gm->LevelsStarted() > started);
        if (level < 2) {
            ASSERT_TRUE(StepUntil([&] { return gm->LevelsStarted() > started; }, 1200));
        }
    }
    EXPECT_EQ(wrongDropsChecked, 3);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 1200));
    // It finishes in the frame its finishing voice ends, and never again.
    const auto events = hub->Events();
    EXPECT_EQ(events.back(), "finish");
    Step(240);
    EXPECT_EQ(hub->Count("finish"), 1);
    // Every level showed the repeat button when its task voices ended.
    EXPECT_GE(hub->Count("showRepeat"), 3);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "")) << ::testing::PrintToString(log->Lines());
}

TEST_F(EquationLessonTest, TheRepeatKeyPlaysTheTaskVoiceAgainAndBringsBackTheButton)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_TRUE(StepUntil([&] { return gm->NumbersInPlace() && gm->TaskSoundPlayed(); }, 600));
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
