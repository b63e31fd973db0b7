// The space introduction in the frame loop: the master with its teacher, the game area with the
// space picture, three planets with their hands, clips of known lengths, the hub recorded.
#include "GameContents/games/introduction/LantorixManagement_introduction_d16c96c9/Register.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_d16c96c9/SpaceLesson.h"

#include "GameContents/kits/presented_lesson_kit/tests/LessonTest.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "protocol/GameEventManager.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>

namespace GameContents::LantorixManagement_introduction_d16c96c9::test {
namespace {

using PresentedLessonKit::test::Animations;

class SpaceTest : public PresentedLessonKit::test::LessonTest {
protected:
    SpaceTest() : LessonTest(LantorixManagement_introduction_d16c96c9::Register) {}
    // The scene, asleep until Begin(): the first introduction voice 3 s, the second 2 s.
    void Build(float delay = 0.5f, int tasks = 3, float firstVoice = 3.0f)
    {
        auto* masterObj = Node("Master", {0, 0, 0});
        masterObj->SetActive(false);
        master = masterObj->AddComponent<SpaceMasterRound>();
        master->_audioSource = masterObj->AddComponent<engine::AudioSource>();
        master->introAudioClips = {LantorixKit::test::TestClip("intro0", firstVoice), LantorixKit::test::TestClip("intro1", 2)};
        master->outroAudioClips = {LantorixKit::test::TestClip("outro0", 2), LantorixKit::test::TestClip("outro1", 2)};
        NameTeacherSteps(master);
        master->delay = delay;
        auto* teacherObj = Node("Teacher", {0, 0, 0});
        teacher = teacherObj->AddComponent<PresentedLessonKit::SpaceTeacherElmnt>();
        teacher->_audioSource = teacherObj->AddComponent<engine::AudioSource>();
        teacher->flipAudio = LantorixKit::test::TestClip("flip", 0.2f);
        teacher->_rigVisual = FacedRig(
            "TeacherRig", teacherObj->GetTransform(), {"calm", "wow"},
            Animations({{"appear", 0.5f}, {"flip", 0.5f}, {"talk", 1}, {"bye", 1}, {"toLeave", 0.8f}, {"leave", 1}}));
        master->_spaceTeacherElmnt = teacher;

        auto* area = Node("GameScene", {0, 0, 0});
        area->SetActive(false);
        master->gameScene = area;
        auto* spaceObj = Node("Space", {0, 0, 0}, area->GetTransform());
        space = spaceObj->AddComponent<GlobalSpaceElmnt>();
        space->_audioSource = spaceObj->AddComponent<engine::AudioSource>();
        std::vector<std::pair<std::string, float>> anims{{"allOut", 1.5f}, {"idle", 1}};
        for (int i = 0; i < 3; ++i) {
            const auto n = std::to_string(i);
            anims.push_back({"start" + n, 0.5f});
            anims.push_back({"loop" + n, 1});
            anims.push_back({"out" + n, 0.5f});
            anims.push_back({"done" + n, 0.2f});
            space->startAnimations.push_back("start" + n);
            space->idleAnimtions.push_back("loop" + n);
            space->outAnimations.push_back("out" + n);
            space->unactiveAnimations.push_back("done" + n);
            space->individualAudios.push_back(LantorixKit::test::TestClip("planet" + n, 1.5f));
        }
        space->_rigVisual = SkeletonRig("SpaceRig", spaceObj->GetTransform(), R"({"skeleton": {}, "bones": [{"name": "root"}], "animations": {)" + Animations(anims) + "}}");
        space->allOutAnimation = "allOut";
        space->globalidleAnimation = "idle";
        space->zoomAudio = LantorixKit::test::TestClip("zoom", 0.5f);
        for (int i = 0; i < tasks; ++i) space->tasksAudio.push_back(LantorixKit::test::TestClip("task" + std::to_string(i), 1.0f));
        space->_graphicRaycaster = raycaster;
        space->_spaceMasterRound = master;
        for (int i = 0; i < 3; ++i) {
            auto* planet = Node("Planet" + std::to_string(i), {float(300 * i), 0, 0}, area->GetTransform());
            auto* element = planet->AddComponent<SpaceElmnts>();
            element->HelperPlanets = Hand<LantorixKit::HelperPlanets>(planet->GetTransform());
            space->_spaceElmnts.emplace_back(element);
        }
        master->_globalSpaceElmnt = space;
        raycaster->SetEnabled(false);
    }
    void Begin() { WakeAndStep(master); }

    SpaceMasterRound* master = nullptr;
    PresentedLessonKit::SpaceTeacherElmnt* teacher = nullptr;
    GlobalSpaceElmnt* space = nullptr;
};

// The introduction's steps: appear, flip (with its sound, the first voice begun), talking looped
// for 4 s, flip, to-leave, leave; the game area shows as the teacher leaves and the game starts
// when the master's source is silent after the second voice.
TEST_F(SpaceTest, TheTeacherIntroducesOnItsStepsAndHandsOverWhenTheVoicesEnd)
{
    Build(0.5f);
    Begin();
    auto* rig = teacher->_rigVisual.Get();
    EXPECT_EQ(On(rig, 0), "appear");
    Step(Frames(0.5f) + 1);
    EXPECT_EQ(On(rig, 0), "flip");
    EXPECT_TRUE(teacher->_audioSource->IsPlaying()) << "the flip sound";
    EXPECT_TRUE(master->_audioSource->IsPlaying()) << "the first voice";
    EXPECT_EQ(hub->Count("showMegafone"), 1);
    Step(Frames(0.5f));
    EXPECT_EQ(On(rig, 0), "talk");
    EXPECT_TRUE(rig->GetAnimationState()->GetCurrent(0)->Loop());
    Step(Frames(4.0f));
    EXPECT_EQ(On(rig, 0), "flip");
    Step(Frames(0.5f));
    EXPECT_EQ(On(rig, 0), "toLeave");
    EXPECT_FALSE(master->gameScene->ActiveSelf());
    Step(Frames(0.83f));
    EXPECT_EQ(On(rig, 0), "leave");
    EXPECT_TRUE(master->gameScene->ActiveSelf()) << "the game area as the teacher leaves";
    EXPECT_EQ(On(space->_rigVisual.Get(), 0), "");
    Step(Frames(2.0f) + 2);
    EXPECT_TRUE(hub->Count("hideMegafone") >= 2);
    Step(Frames(2.0f) + 2);
    EXPECT_EQ(On(space->_rigVisual.Get(), 0), "allOut") << "the game began 2 s before";
}

// A first voice that outlasts the teacher's steps overlaps the second; the game starts only when
// both have ended.
TEST_F(SpaceTest, AnOverlongFirstVoiceHoldsTheGameUntilBothHaveEnded)
{
    Build(0.0f, 3, 9.0f);
    Begin();
    // The second voice starts at 5.83 s and ends at 7.83 s; the first ends at 9.0 s (from 0).
    Step(Frames(8.5f));
    EXPECT_TRUE(master->_audioSource->IsPlaying());
    Step(Frames(2.4f));
    EXPECT_EQ(On(space->_rigVisual.Get(), 0), "") << "9 s, then the opening's 2 s wait";
    Step(Frames(0.2f));
    EXPECT_EQ(On(space->_rigVisual.Get(), 0), "allOut");
}

// The lesson: opening with the zoom sound and the first task, a hand over the first planet 10 s
// after the opening animation; three planets explored (each on a track of its own from 3 up),
// repeat presses ignored while a voice plays and replaying the last task in silence, a second tap
// on an explored planet ignored; then the closing, whose finish comes delay + 6.83 s after it
// began, once.
TEST_F(SpaceTest, ThreeExplorationsThenTheClosingAndOneFinish)
{
    Build(0.5f);
    Begin();
    ASSERT_TRUE(StepUntil([&] { return On(space->_rigVisual.Get(), 0) == "allOut"; }, Frames(15)));
    const float openingEnded = Now() + 1.5f;
    EXPECT_FALSE(space->_audioSource->IsPlaying()) << "voices asked for with no delay begin on the next frame";
    Step();
    EXPECT_TRUE(space->_audioSource->IsPlaying());
    EXPECT_EQ(space->lastAudio, space->tasksAudio[0]);
    EXPECT_FALSE(raycaster->Enabled()) << "taps wait for the task voice";
    Step(Frames(1.1f));
    EXPECT_TRUE(raycaster->Enabled());
    Step(Frames(0.5f));
    EXPECT_EQ(On(space->_rigVisual.Get(), 0), "idle");
    auto* firstHand = space->_spaceElmnts[0]->HelperPlanets.Get();
    ASSERT_TRUE(StepUntil([&] { return firstHand->IsShowing(); }, Frames(12)));
    EXPECT_NEAR(Now() - openingEnded, 10.0f, 0.1f);
    EXPECT_FALSE(space->_spaceElmnts[1]->HelperPlanets->IsShowing());

    // A repeat in silence replays the first task with the megaphone, the button back after it.
    const int shows = hub->Count("showRepeat");
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_TRUE(space->_audioSource->IsPlaying());
    GameEventManager::TriggerButtonRepetitionClick();
    Step(Frames(1.1f));
    EXPECT_EQ(hub->Count("showRepeat"), shows + 1) << "the second press, while it played, did nothing";

    for (int planet = 0; planet < 3; ++planet) {
        ASSERT_TRUE(StepUntil([&] { return raycaster->Enabled(); }, Frames(10))) << planet;
        const int before = int(hub->Events().size());
        space->Pick(planet);
        EXPECT_FALSE(raycaster->Enabled());
        EXPECT_FALSE(firstHand->IsShowing());
        space->Pick(planet);
        EXPECT_EQ(space->iteration, planet) << "a second tap counts for nothing";
        Step(Frames(0.5f) + 1);
        EXPECT_EQ(On(space->_rigVisual.Get(), 1), "loop" + std::to_string(planet));
        if (planet == 2) {
            // The last exploration hands over at once: the game area goes, its picture cleared.
            ASSERT_TRUE(StepUntil([&] { return !master->gameScene->ActiveSelf(); }, Frames(5)));
            EXPECT_EQ(space->iteration, 3);
            EXPECT_EQ(On(space->_rigVisual.Get(), 3 + planet), "");
            break;
        }
        Step(Frames(1.5f) + 2 + Frames(0.5f) + 1);
        EXPECT_EQ(On(space->_rigVisual.Get(), 3 + planet), "done" + std::to_string(planet));
        EXPECT_EQ(space->iteration, planet + 1);
        if (planet < 2) {
            Step(Frames(1.0f) + 2);
            EXPECT_TRUE(raycaster->Enabled());
            EXPECT_EQ(space->lastAudio, space->tasksAudio[std::size_t(planet + 1)]);
            Step(Frames(1.0f) + 1);
            const auto events = hub->Events();
            const std::vector<std::string> order(events.begin() + before, events.end());
            const std::vector<std::string> want{"hideRepeat", "showMegafone", "hideMegafone", "hideRepeat",
                                                "showMegafone", "hideMegafone", "showRepeat", "showRepeat"};
            EXPECT_EQ(order, want) << planet;
        }
    }
    const float closing = Now();
    EXPECT_EQ(On(teacher->_rigVisual.Get(), 0), "appear");
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_FALSE(space->_audioSource->IsPlaying()) << "the listener has gone";
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, Frames(12)));
    EXPECT_NEAR(Now() - closing, 0.5f + 6.83f, 0.05f);
    Step(Frames(5));
    EXPECT_EQ(hub->Count("finish"), 1);
}

// With two task voices the lesson ends after the second exploration, a planet left.
TEST_F(SpaceTest, TheLessonEndsAfterAsManyExplorationsAsTaskVoices)
{
    Build(0.0f, 2);
    Begin();
    for (int planet = 0; planet < 2; ++planet) {
        ASSERT_TRUE(StepUntil([&] { return raycaster->Enabled(); }, Frames(20)));
        space->Pick(planet == 0 ? 2 : 0);
        Step(Frames(0.5f));
    }
    ASSERT_TRUE(StepUntil([&] { return !master->gameScene->ActiveSelf(); }, Frames(10)));
    EXPECT_FALSE(space->_spaceElmnts[1]->isDone);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, Frames(10)));
    EXPECT_EQ(hub->Count("finish"), 1);
}

} // namespace
} // namespace GameContents::LantorixManagement_introduction_d16c96c9::test
