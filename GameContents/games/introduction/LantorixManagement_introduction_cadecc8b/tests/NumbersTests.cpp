// The numbers introduction in the frame loop: the master with its teacher, the game area with the
// counting round and the grid of three balls with its hand, clips of known lengths, the hub
// recorded.
#include "GameContents/games/introduction/LantorixManagement_introduction_cadecc8b/NumbersLesson.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_cadecc8b/Register.h"

#include "GameContents/kits/presented_lesson_kit/tests/LessonTest.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

namespace GameContents::LantorixManagement_introduction_cadecc8b::test {
namespace {

using LantorixKit::test::TestClip;

using PresentedLessonKit::test::Animations;

// Builds the whole lesson by hand and steps it frame by frame, so each expected time can be added
// up from the clip and animation lengths below. The pointers are null until Build has run, so a
// test calls Build first, then Begin, and only then steps.
class NumbersTest : public PresentedLessonKit::test::LessonTest {
protected:
    NumbersTest() : LessonTest(LantorixManagement_introduction_cadecc8b::Register) {}
    // The four faces have to cover every slot name the teacher's steps ask for.
    engine::SkeletonGraphic* Rig(const std::string& name, engine::Transform* parent, const std::string& anims)
    {
        return FacedRig(name, parent, {"calm", "wow", "like", "like1"}, anims);
    }
    // The second introduction voice lasts `secondVoice` s; two counting voices of 1 s.
    void Build(int rounds = 2, float secondVoice = 6.0f)
    {
        auto* masterObj = Node("Master", {0, 0, 0});
        // Kept inactive while its fields are filled in; Begin starts it.
        masterObj->SetActive(false);
        master = masterObj->AddComponent<NumbersMasterRound>();
        master->_audioSource = masterObj->AddComponent<engine::AudioSource>();
        master->introAudioClips = {TestClip("intro0", 2), TestClip("intro1", secondVoice)};
        master->outroAudioClips = {TestClip("outro0", 1), TestClip("outro1", 1)};
        NameTeacherSteps(master);
        master->likeSlotName = "like";
        master->like1SlotName = "like1";
        // With no delay the step times add up from 0, which puts the second voice at 5.5 s.
        master->delay = 0;
        auto* teacherObj = Node("Teacher", {0, 0, 0});
        teacher = teacherObj->AddComponent<PresentedLessonKit::NumbersMasterElmnt>();
        teacher->_audioSource = teacherObj->AddComponent<engine::AudioSource>();
        teacher->_rigVisual = Rig("TeacherRig", teacherObj->GetTransform(),
                                  Animations({{"appear", 0.5f}, {"flip", 0.5f}, {"talk", 1}, {"bye", 1}, {"toLeave", 0.8f}, {"leave", 1}}));
        master->_spaceTeacherElmnt = teacher;

        auto* area = Node("GameScene", {0, 0, 0});
        // Starts hidden, as the rounds have to wait until the master brings it up.
        area->SetActive(false);
        master->gameScene = area;
        auto* runnerObj = Node("Rounds", {0, 0, 0}, area->GetTransform());
        scenario = runnerObj->AddComponent<MainNumbersScenario>();
        scenario->roundsCount = rounds;
        scenario->_masterRound = master;
        master->_globalSpaceElmnt = scenario;

        auto* countObj = Node("Counting", {0, 0, 0}, area->GetTransform());
        counting = countObj->AddComponent<GlobalNumbersElmnt>();
        counting->_audioSource = countObj->AddComponent<engine::AudioSource>();
        auto* ballsObj = Node("Balls", {0, 0, 0}, countObj->GetTransform());
        auto* balls = ballsObj->AddComponent<NumberAnimElnt>();
        balls->_audioSource = ballsObj->AddComponent<engine::AudioSource>();
        balls->_rigVisual = Rig("BallsRig", ballsObj->GetTransform(), Animations({{"appear", 1}, {"count", 2}, {"final", 0.5f}}));
        counting->_numberAnimElnt = balls;
        counting->apearAnimation = "appear";
        counting->countAnimation = "count";
        counting->finalAnimation = "final";
        // The counting round lasts 1 s of introduction, 2 s of counting, 0.5 s of final animation
        // and 1 s of closing voice, 4.5 s in all.
        counting->introAudio = TestClip("countIntro", 1);
        counting->outroAudio = TestClip("countOutro", 1);
        counting->counters = {TestClip("one", 1), TestClip("two", 1)};
        counting->finalFlipSound = TestClip("flipBalls", 0.2f);
        counting->_mainNumbersScenario = scenario;
        scenario->_globalNumbersElmnt = counting;

        auto* gridObj = Node("Grid", {0, 0, 0}, area->GetTransform());
        grid = gridObj->AddComponent<SecoundNumbersRound>();
        grid->_audioSource = gridObj->AddComponent<engine::AudioSource>();
        // A tap's animations take 0.4 + 0.2 = 0.6 s while a number lasts 0.8 s, so taps reopen
        // before the voice ends. The test of the last number relies on that gap.
        std::vector<std::pair<std::string, float>> anims{{"gridIn", 0.5f}};
        for (int i = 0; i < 3; ++i) {
            const auto n = std::to_string(i);
            anims.push_back({"pop" + n, 0.4f});
            anims.push_back({"gone" + n, 0.2f});
            grid->startAnimations.push_back("pop" + n);
            grid->unactiveAnimations.push_back("gone" + n);
            grid->_numbersClips.push_back(TestClip("number" + n, 0.8f));
        }
        grid->_rigVisual = Rig("GridRig", gridObj->GetTransform(), Animations(anims));
        grid->apearAnimation = "gridIn";
        // Three opening voices of 0.5, 1 and 1 s: taps open 2.5 s after the grid starts.
        grid->allDownAudio = TestClip("allDown", 0.5f);
        grid->introAudio = TestClip("gridIntro", 1);
        grid->taskAudio = TestClip("gridTask", 1);
        grid->finishAudio = TestClip("gridFinish", 1);
        grid->pophAudio = TestClip("pop", 0.1f);
        grid->graphicRaycaster = raycaster;
        grid->_mainNumbersScenario = scenario;
        grid->_helperPointerw = Hand<LantorixKit::HelperPointerw>(gridObj->GetTransform());
        scenario->_secoundNumbersRound = grid;
        for (int i = 0; i < 3; ++i) {
            auto* ball = Node("Ball" + std::to_string(i), {0, 0, 0}, gridObj->GetTransform())->AddComponent<GridNumbersElmnt>();
            ball->id = i;
            ball->_secoundNumbersRound = grid;
            ball->_button = ball->GetSceneObject()->AddComponent<engine::Button>();
            ballsOf.push_back(ball);
        }
        // Off from the start, so that finding it on tells the tests that the task voice has ended.
        raycaster->SetEnabled(false);
    }
    void Begin() { WakeAndStep(master); }
    // Reads the attachment the rig really shows, which proves that a step's slot name has reached
    // the skeleton.
    static std::string Face(PresentedLessonKit::TeacherElement* t)
    {
        return t->_rigVisual->GetSkeleton()->FindSlot("face")->GetAttachment()->name;
    }
    bool Playing(engine::AudioSource* source) const { return source->IsPlaying(); }

    NumbersMasterRound* master = nullptr;
    PresentedLessonKit::NumbersMasterElmnt* teacher = nullptr;
    MainNumbersScenario* scenario = nullptr;
    GlobalNumbersElmnt* counting = nullptr;
    SecoundNumbersRound* grid = nullptr;
    std::vector<GridNumbersElmnt*> ballsOf;
};

// The teacher's three talks with their faces; the counting round (no megaphone of its own, no
// repeat button); the grid: balls tapped in any order say the numbers in order, each once; the
// closing voice only after the last number; the repeat press ignored while a voice plays; then
// the closing and one finish 10.83 s after it began.
TEST_F(NumbersTest, TheTeacherTheCountingAndTheGridToOneFinish)
{
    Build();
    Begin();
    // The three face checks fall at about 0.6, 3.1 and 5.6 s, each 0.1 s into a talk: the talks
    // start at 0.5, 3 and 5.5 s, after a flip of 0.5 s.
    Step(Frames(0.5f) + 1);
    Step(Frames(0.1f));
    EXPECT_EQ(Face(teacher), "calm");
    Step(Frames(2.5f));
    EXPECT_EQ(Face(teacher), "wow");
    Step(Frames(2.5f));
    EXPECT_EQ(Face(teacher), "like1");
    // Taken before the counting round and compared after it, because only the difference belongs
    // to that round.
    const int megafonesBefore = hub->Count("showMegafone");
    // The second voice ends 11.5 s in: the counting round starts.
    ASSERT_TRUE(StepUntil([&] { return On(counting->_numberAnimElnt->_rigVisual.Get(), 0) == "appear"; }, Frames(12)));
    EXPECT_TRUE(master->gameScene->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return On(grid->_rigVisual.Get(), 0) == "gridIn"; }, Frames(10)));
    EXPECT_EQ(hub->Count("showMegafone"), megafonesBefore) << "the counting round shows no megaphone";
    EXPECT_EQ(hub->Count("showRepeat"), 0);
    // Its introduction and task: the repeat press during them does nothing.
    Step(Frames(1.0f));
    // One second in, the 0.5 s opening voice is over and the grid's introduction is speaking, so
    // the press is dropped.
    GameEventManager::TriggerButtonRepetitionClick();
    ASSERT_TRUE(StepUntil([&] { return raycaster->Enabled(); }, Frames(5)));
    EXPECT_EQ(hub->Count("showRepeat"), 1) << "first at the end of the task voice";
    Step();
    GameEventManager::TriggerButtonRepetitionClick();
    // The task voice lasts 1 s; the two extra frames let the routine resume and show the button
    // again.
    Step(Frames(1.0f) + 2);
    EXPECT_EQ(hub->Count("showRepeat"), 2) << "a press in silence replays the task";

    // Differs from the clip order, so that mixing up a ball's id with the count of taps would fail
    // the track and animation checks.
    const std::vector<int> order{2, 0, 1};
    for (std::size_t k = 0; k < order.size(); ++k) {
        ASSERT_TRUE(StepUntil([&] { return raycaster->Enabled(); }, Frames(3)));
        ballsOf[std::size_t(order[k])]->Press();
        // Holds without a step in between, since the routine that closes the grid runs within the
        // press.
        EXPECT_FALSE(raycaster->Enabled());
        EXPECT_FALSE(ballsOf[std::size_t(order[k])]->_button->Interactable()) << "each ball once";
        EXPECT_EQ(grid->iterations, int(k) + 1);
        EXPECT_EQ(On(grid->_rigVisual.Get(), 3 + int(k)), "pop" + std::to_string(order[k]));
        // 0.45 s after the tap the 0.4 s pop is over and the second animation is running on the
        // same track.
        Step(Frames(0.45f));
        EXPECT_EQ(On(grid->_rigVisual.Get(), 3 + int(k)), "gone" + std::to_string(order[k]));
        // Brings the time to 0.75 s after the tap, past the reopening at 0.6 s. The last ball
        // skips this so that the check below still falls within its number.
        if (k + 1 < order.size()) Step(Frames(0.3f));
    }
    // The last number (0.8 s) is still speaking when its animations end: the closing waits.
    const int shown = hub->Count("showMegafone");
    // Now 0.45 + 0.25 = 0.7 s after the last tap: the animations ended at 0.6 s, the number ends
    // at 0.8 s.
    Step(Frames(0.25f));
    EXPECT_EQ(hub->Count("showMegafone"), shown);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("showMegafone") > shown; }, Frames(2)));
    // The area going down marks the end of the 1 s closing voice and the start of the teacher's
    // closing.
    ASSERT_TRUE(StepUntil([&] { return !master->gameScene->ActiveSelf(); }, Frames(2)));
    const float closing = Now();
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, Frames(15)));
    // The outro steps add up to 0.5 + 3 + 0.5 + 4 + 0.83 + 2 = 10.83 s; the tolerance allows for
    // whole frames.
    EXPECT_NEAR(Now() - closing, 10.83f, 0.05f);
    // Runs on past the end so that a second finish would be counted.
    Step(Frames(5));
    EXPECT_EQ(hub->Count("finish"), 1);
}

// Three rounds asked: logged, the grid played once, one finish.
TEST_F(NumbersTest, MoreThanTwoRoundsAreLoggedAndTwoPlayed)
{
    // Created before the lesson runs, because the error is logged when the first round starts.
    engine::LogCapture log;
    Build(3);
    Begin();
    // Expected at about 11.5 + 4.5 + 2.5 = 18.5 s: introduction, counting round, opening voices of
    // the grid.
    ASSERT_TRUE(StepUntil([&] { return raycaster->Enabled(); }, Frames(30)));
    for (auto* ball : ballsOf) {
        ASSERT_TRUE(StepUntil([&] { return raycaster->Enabled(); }, Frames(3)));
        ball->Press();
    }
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, Frames(20)));
    EXPECT_TRUE(log.Contains("3 rounds asked"));
    // One for the counting round and one for the grid; a third round would have made it 3.
    EXPECT_EQ(scenario->iteration, 2);
    Step(Frames(3));
    EXPECT_EQ(hub->Count("finish"), 1);
}

// A second introduction voice shorter than 4.83 s ends before the game area is up: the rounds
// start when it is.
TEST_F(NumbersTest, AShortSecondVoiceStartsTheRoundsOnceTheAreaIsUp)
{
    // One round is enough here: the counting round leads straight to the closing, and the grid is
    // never started.
    Build(1, 2.0f);
    Begin();
    // The voice begins at 5.5 s and ends at 7.5 s; the area comes up at 10.33 s.
    Step(Frames(9.0f));
    EXPECT_EQ(On(counting->_numberAnimElnt->_rigVisual.Get(), 0), "");
    ASSERT_TRUE(StepUntil([&] { return master->gameScene->ActiveSelf(); }, Frames(3)));
    // Leaves the waiting routine two frames to notice that the area is active.
    Step(2);
    EXPECT_EQ(On(counting->_numberAnimElnt->_rigVisual.Get(), 0), "appear");
    // The counting round's 4.5 s and the closing's 10.83 s fit well within the limit.
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, Frames(30)));
}

} // namespace
} // namespace GameContents::LantorixManagement_introduction_cadecc8b::test
