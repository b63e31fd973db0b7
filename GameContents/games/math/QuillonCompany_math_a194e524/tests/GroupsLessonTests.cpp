// The groups word problems played from their packed sample with simulated touches.
#include "GameContents/games/math/QuillonCompany_math_a194e524/GameMain.h"
#include "GameContents/kits/math_kit/testing/WordProblemLessonTest.h"

#include <set>

namespace GameContents::QuillonCompany_math_a194e524 {
// Declared by hand because the fixture below takes the function's address as a template argument;
// the definition is in Register.cpp.
void Register(engine::Registry& registry);
}

namespace GameContents::QuillonCompany_math_a194e524::test {
namespace {

using MathKit::CountTracker;
using MathKit::Group;

// Binds the shared word problem test helpers to this lesson's game type and Register function. The
// helpers below read the level through GameMain's own accessors, so they hold no state between
// tests.
class GroupsLessonTest : public MathKit::test::ModuleLessonTest<MathKit::test::WordProblemLessonTest, GameMain, &Register> {
protected:
    GroupsLessonTest() : ModuleLessonTest("math_a194e524") {}
    // Steps until the shelf is up and touches are open. The LevelFinishing check keeps the wait
    // from being met by the level just answered, whose shelf may still be showing.
    bool WaitUntilOpen(GameMain* gm, int frames = 1500)
    {
        return StepUntil([&] { return gm->ShelfShown() && gm->TouchesOpen() && !gm->LevelFinishing(); }, frames);
    }
    // A set merges equal numbers, so a size of 3 in the test also proves that no two offered
    // groups share a number.
    static std::set<int> ShelfNumbers(GameMain* gm)
    {
        std::set<int> numbers;
        for (const auto& g : gm->MovableGroups()) numbers.insert(g->MyNumber());
        return numbers;
    }
    // Gives the first offered group whose number differs from the box's, or null when there is
    // none; callers dereference or assert it.
    static Group* AWrongGroup(GameMain* gm)
    {
        for (const auto& g : gm->MovableGroups())
            if (g->MyNumber() != gm->_answerBox->MyNumber()) return g.Get();
        return nullptr;
    }
    // One active outline among the group's objects is enough for true; objects without an outline
    // image are passed over.
    static bool OutlinesShown(Group* g)
    {
        for (const auto& o : g->_singleObjects)
            if (o->_outlineImg && o->_outlineImg->GetSceneObject()->ActiveSelf()) return true;
        return false;
    }
};

// Plays both problems in order, each with a full count, one refusal and then the right answer,
// because the refusal is also what must reset the count.
TEST_F(GroupsLessonTest, EveryProblemIsCountedAndAnsweredWithAGroupAndTheLessonFinishesOnce)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_EQ(gm->PlayableTasks().size(), 2u);
    struct Level {
        int answer;
        std::set<int> alternativesFrom;
    };
    // With answer 5 the other groups must come from 1 to 4. With answer 2 they may go up to 3,
    // leaving out 2 itself, which gives 1 and 3.
    const Level levels[] = {{5, {1, 2, 3, 4}}, {2, {1, 3}}};
    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(WaitUntilOpen(gm));
        const auto& expected = levels[level];
        EXPECT_EQ(gm->_answerBox->MyNumber(), expected.answer);
        EXPECT_EQ(gm->StillGroups().size(), 2u) << "one row group per condition";
        // The shelf offers the answer's group and two others below the larger of the answer and 3.
        const auto shelf = ShelfNumbers(gm);
        EXPECT_EQ(shelf.size(), 3u);
        EXPECT_TRUE(shelf.contains(expected.answer));
        for (int n : shelf) {
            if (n != expected.answer) {
                EXPECT_TRUE(expected.alternativesFrom.contains(n)) << n;
            }
        }
        if (level == 0) Screenshot("math-a194e524-level", gm->_answerBox.Get());

        // Counting every object of the row shows the answer's number in the box.
        for (const auto& g : gm->StillGroups())
            for (const auto& o : g->_singleObjects) TapWorld(o->GetTransform()->Position());
        EXPECT_EQ(CountTracker::Inst()->CurrentCount(), expected.answer);
        ASSERT_TRUE(gm->_answerBox->CurrentActiveImage());

        // A wrong group: its outlines, the refusal, home again; the count reset by the pick-up.
        auto* wrong = AWrongGroup(gm);
        ASSERT_TRUE(wrong);
        // This has to follow the full count above: the zero count and the empty box checked next
        // only mean something if a number was showing before.
        RefusedByTheBox(gm, wrong);
        EXPECT_TRUE(OutlinesShown(wrong));
        EXPECT_EQ(CountTracker::Inst()->CurrentCount(), 0);
        EXPECT_FALSE(gm->_answerBox->CurrentActiveImage());
        for (const auto& g : gm->StillGroups())
            for (const auto& o : g->_singleObjects) EXPECT_TRUE(o->Interactable);

        ASSERT_TRUE(AnswerRight(gm));
        EXPECT_TRUE(gm->HintUnpauseLocked());
        EXPECT_FALSE(gm->TouchesOpen()) << "the right group blocks all touches";
        // The finished level's row layout goes with it.
        engine::Ref<LessonTemplate::HLGHelper> row = gm->EquationHlg();
        if (level == 0) {
            ASSERT_TRUE(StepUntil([&] { return !row; }, 900));
        }
    }
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 600));
    // Runs on after the first finish, so that a second one sent late would raise the count to 2.
    Step(240);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(gm->LevelsStarted(), 2);
    ExpectNoErrorLogged();
}

// Two very different distances must take the same 30 frames, which shows that the return is set by
// time and not by speed. Since 30 frames stand for 0.5 s, a step is a sixtieth of a second.
TEST_F(GroupsLessonTest, AGroupReturnsInItsFixedTimeAndIgnoresAReleaseWhileNotInteractable)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_TRUE(WaitUntilOpen(gm));
    auto* inMo = AWrongGroup(gm)->InMo.Get();
    ASSERT_TRUE(inMo && inMo->Se);
    EXPECT_NEAR(FramesHome(inMo, {0.5f, 0, 0}), 30, 2) << "0.5 s";
    EXPECT_NEAR(FramesHome(inMo, {6.0f, 3.0f, 0}), 30, 2) << "0.5 s from farther too";
    EXPECT_TRUE(ReleaseIgnoredWhileNotInteractable(inMo));
}

TEST_F(GroupsLessonTest, AGroupPickedUpTwiceSaysItsNumberOnce)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_TRUE(WaitUntilOpen(gm));
    auto* group = gm->MovableGroups()[0].Get();
    const auto at = LessonTemplate::testing::ScreenOf(group);
    engine::InputSimulator::Tap(at);
    Step(2);
    ASSERT_TRUE(group->MySoundPlaying());
    // The second tap comes two frames after the first, with the number's clip checked to be still
    // playing.
    engine::InputSimulator::Tap(at);
    Step(2);
    // Counts the sources now playing this group's clip, found by name: group 3 has the clip "n3".
    // Two would mean the number is spoken over itself.
    int playing = 0;
    for (auto* s : engine::SceneObject::FindObjectsOfType<engine::AudioSource>())
        if (s->IsPlaying() && s->Clip() && s->Clip()->Name() == "n" + std::to_string(group->MyNumber())) ++playing;
    EXPECT_EQ(playing, 1);
}

// Sends no touch between the opening and the helper, since the hint is meant for a lesson left
// alone.
TEST_F(GroupsLessonTest, LeftAloneAfterTheQuestionTheHintHandShowsTheWay)
{
    auto* gm = Load();
    ASSERT_TRUE(gm);
    ASSERT_TRUE(WaitUntilOpen(gm));
    HintShowsWhenLeftAlone(gm);
}

} // namespace
} // namespace GameContents::QuillonCompany_math_a194e524::test
