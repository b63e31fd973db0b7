// The clock lesson in the frame loop with simulated taps: the large clock's acts and hand
// prompts with the megaphone, the small clocks' shuffle table, the repeat button only once the
// line is over and the clocks stand still, wrong clocks, and the goodbye's one finish.
#include "GameContents/games/introduction/LantorixManagment_introduction_38f31787/ClockLesson.h"
#include "GameContents/games/introduction/LantorixManagment_introduction_38f31787/Register.h"

#include "GameContents/kits/presented_lesson_kit/tests/LessonTest.h"

#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"

namespace GameContents::LantorixManagment_introduction_38f31787 {
namespace {

using LantorixKit::test::TestClip;
using PresentedLessonKit::test::Animations;

const char* kTeacher = R"({"skeleton": {}, "bones": [{"name": "root"}], "slots": [{"name": "emotions", "bone": "root", "attachment": "idle"}],
    "skins": [{"name": "default", "attachments": {"emotions": {"idle": {"width": 4, "height": 4},
      "hearts": {"width": 4, "height": 4}, "emphasis": {"width": 4, "height": 4}, "like": {"width": 4, "height": 4}}}}],
    "animations": {)";

class ClockTest : public PresentedLessonKit::test::LessonTest {
protected:
    ClockTest() : LessonTest(Register) {}
    // Lines of 1 s (the goodbye 2 s), shuffles of 0.5 s.
    void Build()
    {
        auto* teacherObj = Node("Teacher", {960, 540, 0});
        teacherObj->SetActive(false);
        teacher = teacherObj->AddComponent<ClockTeacher>();
        teacher->raycaster = raycaster;
        teacher->teacherAudio = teacherObj->AddComponent<engine::AudioSource>();
        teacher->animator = rig = SkeletonRig("TeacherRig", teacherObj->GetTransform(), std::string(kTeacher) +
            Animations({{"flip", 0.5f}, {"talk1", 1}, {"idle", 1}, {"to_corner", 0.5f}, {"out_corner", 0.5f}, {"to_middle", 0.5f}}) + "}}");
        teacher->lines = {TestClip("hi", 1), TestClip("intro", 1), TestClip("bye", 2)};
        for (int i = 0; i < 10; ++i) teacher->tasks.push_back(TestClip("task" + std::to_string(i), 1));
        teacher->secondTasks = {TestClip("ask0", 1), TestClip("ask1", 1), TestClip("ask2", 1)};
        teacher->compliments = {TestClip("good0", 1), TestClip("good1", 1)};
        teacher->secondIntro = TestClip("second", 1);
        auto* sfxObj = Node("Sfx", {0, 0, 0});
        teacher->sfxPlayer = sfxObj->AddComponent<SFXPlayer>();
        teacher->sfxPlayer->audioSource = sfxObj->AddComponent<engine::AudioSource>();
        teacher->helper = helper = Hand<LantorixKit::ClockHelper>();

        auto* clockObj = Node("MainClock", {960, 540, 0});
        clock = clockObj->AddComponent<MainClockAnimation>();
        std::vector<std::pair<std::string, float>> acts;
        for (int i = 0; i < 8; ++i) {
            clock->acts.push_back("act" + std::to_string(i));
            acts.push_back({clock->acts.back(), 0.5f});
        }
        clock->animator = SkeletonRig("ClockRig", clockObj->GetTransform(), std::string(kTeacher) + Animations(acts) + "}}");
        clock->littleButton = Tile("Little", {900, 540, 0}, clockObj->GetTransform());
        clock->bigButton = Tile("Big", {1020, 540, 0}, clockObj->GetTransform());
        clock->littleButton->GetSceneObject()->SetActive(false);
        clock->bigButton->GetSceneObject()->SetActive(false);
        clockObj->SetActive(false);
        teacher->mainClock = clock;
        for (int i = 0; i < 3; ++i) {
            const auto n = std::to_string(i);
            teacher->placeholders.emplace_back(Node("Place" + n, {float(400 + 500 * i), 400, 0})->GetTransform());
            auto* button = Tile("Clock" + n, {float(400 + 500 * i), 400, 0});
            auto* unit = button->GetSceneObject()->AddComponent<SimpleClockUnit>();
            unit->button = button;
            unit->GetTransform()->SetLocalScale({0, 0, 0});
            button->GetSceneObject()->SetActive(false);
            teacher->clocks.emplace_back(unit);
        }
        raycaster->SetEnabled(true); // on until the second part
    }
    void Begin() { WakeAndStep(teacher); }
    void Tap(const std::string& name)
    {
        ASSERT_TRUE(engine::InputSimulator::TapOn(name));
        Step(4);
    }
    SimpleClockUnit* Clock(int i) { return teacher->clocks[std::size_t(i)].Get(); }
    // Which clock stands at place `p`.
    int AtPlace(int p)
    {
        for (int i = 0; i < 3; ++i)
            if (std::abs(Clock(i)->GetTransform()->Position().x - teacher->placeholders[std::size_t(p)]->Position().x) < 1) return i;
        return -1;
    }
    // Through the first part to the small clocks.
    void ToSecondPart()
    {
        ASSERT_TRUE(StepUntil([&] { return clock->littleButton->GetSceneObject()->ActiveSelf(); }, Frames(20)));
        Tap("Little");
        ASSERT_TRUE(StepUntil([&] { return clock->bigButton->GetSceneObject()->ActiveSelf(); }, Frames(5)));
        Tap("Big");
        ASSERT_TRUE(StepUntil([&] { return teacher->Round() == 0; }, Frames(6)));
    }

    ClockTeacher* teacher = nullptr;
    engine::SkeletonGraphic* rig = nullptr;
    MainClockAnimation* clock = nullptr;
    LantorixKit::ClockHelper* helper = nullptr;
};

// The first part: each line with the megaphone and the next act; the hand prompts hide it and
// each hand button answers one tap; the clock fades and the second part begins.
TEST_F(ClockTest, TheLargeClockBuildsActByActAndAsksForItsHands)
{
    Build();
    Begin();
    ASSERT_TRUE(StepUntil([&] { return clock->GetSceneObject()->ActiveSelf(); }, Frames(8)));
    EXPECT_EQ(hub->Count("showMegafone"), 1) << "the teacher's own lines show none";
    EXPECT_EQ(On(clock->animator.Get(), 0), "act0");
    ASSERT_TRUE(StepUntil([&] { return clock->littleButton->GetSceneObject()->ActiveSelf(); }, Frames(10)));
    EXPECT_EQ(clock->currentAct, 6);
    EXPECT_EQ(hub->Count("showMegafone"), 7);
    EXPECT_EQ(hub->Count("hideMegafone"), 7);
    EXPECT_NEAR(helper->GetTransform()->Position().x, 900, 0.5f) << "the hand waits on the little hand";
    Tap("Little");
    EXPECT_FALSE(clock->littleButton->GetSceneObject()->ActiveSelf()) << "one tap";
    EXPECT_EQ(clock->currentAct, 7);
    ASSERT_TRUE(StepUntil([&] { return clock->bigButton->GetSceneObject()->ActiveSelf(); }, Frames(5)));
    Tap("Big");
    EXPECT_EQ(clock->currentAct, 8);
    ASSERT_TRUE(StepUntil([&] { return teacher->Round() == 0; }, Frames(6)));
    EXPECT_FALSE(clock->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(hub->Count("showMegafone"), 10);
}

// The shuffle table: after each round's moves the clocks stand where the table says, the
// repeat button and input come only once the line has ended and the clocks stand still, a
// wrong clock only shakes, and the third right clock brings the goodbye and one finish.
TEST_F(ClockTest, EachRoundShufflesByItsTableAndWaitsForTheRightClock)
{
    Build();
    Begin();
    ToSecondPart();
    const int expected[3][3] = {{2, 0, 1}, {1, 2, 0}, {0, 1, 2}}; // clock at place 0, 1, 2 after each round
    for (int round = 0; round < 3; ++round) {
        const int repeat = hub->Count("showRepeat");
        ASSERT_TRUE(StepUntil([&] { return raycaster->Enabled(); }, Frames(6))) << round;
        EXPECT_FALSE(teacher->isShuffling);
        EXPECT_EQ(hub->Count("showRepeat"), repeat + 1);
        for (int p = 0; p < 3; ++p) EXPECT_EQ(AtPlace(p), expected[round][p]) << "round " << round << " place " << p;
        const int wrong = (round + 1) % 3;
        Tap("Clock" + std::to_string(wrong));
        EXPECT_TRUE(Clock(wrong)->isShaking);
        EXPECT_TRUE(raycaster->Enabled());
        Step(Frames(0.7f));
        Tap("Clock" + std::to_string(round));
        EXPECT_FALSE(raycaster->Enabled());
    }
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, Frames(8)));
    EXPECT_EQ(On(rig, 0), "idle");
    EXPECT_FALSE(Clock(0)->GetSceneObject()->ActiveSelf()) << "faded away";
    Step(Frames(3));
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(hub->Count("showMegafone"), 10) << "none in the second part";
}

// The hand's counts pile up: each Activate adds one, and each shows the hand when it ends while
// help is wanted; a hand left alone shows every 10 s.
TEST_F(ClockTest, TheHandsCountsPileUp)
{
    auto* hand = Hand<LantorixKit::ClockHelper>();
    Step();
    EXPECT_TRUE(hand->needShowHelp);
    EXPECT_FALSE(hand->IsShowing());
    hand->Activate();
    Step(Frames(3));
    hand->Activate();
    ASSERT_TRUE(StepUntil([&] { return hand->IsShowing(); }, Frames(6)));
    EXPECT_NEAR(Now(), 8.0f + kFrame * 2, 0.1f);
    ASSERT_TRUE(StepUntil([&] { return !hand->IsShowing(); }, Frames(3)));
    ASSERT_TRUE(StepUntil([&] { return hand->IsShowing(); }, Frames(3))) << "the second count shows it again";
    EXPECT_NEAR(Now(), 11.0f + kFrame * 2, 0.2f);
}

} // namespace
} // namespace GameContents::LantorixManagment_introduction_38f31787
