// The hamster lesson in the frame loop: the hamster rolls in front and behind, then the picture
// rounds: a wrong picture shakes and stays blocked until its shake ends while the hand moves to
// the right one, a right one is praised (the repeat button's hide raised twice), and after the
// last round the teacher says goodbye without coming back first.
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/HamsterLesson.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/tests/DirectionsTest.h"

#include "engine/ui/Button.h"

namespace GameContents::LantorixManagement_introduction_2fbe2833::test {
namespace {

using PresentedLessonKit::test::Animations;

// Builds a hamster lesson with a chosen number of picture rounds and plays it by simulated taps,
// stepping frames until the state it waits for appears.
class HamsterLessonTest : public DirectionsTest {
protected:
    // Puts together the teacher, the hamster and `roundCount` rounds. Object names carry the
    // round's index, as in "Front0" and "Behind1", because Tap finds pictures by name.
    void Build(int roundCount)
    {
        teacher = MakeTeacher<PresentedLessonKit::HamsterGameTeacher>(6, 0, 1.0f);
        auto* gameObj = Node("Game", {0, 0, 0});
        // The game object stays inactive until all its fields are set, so the lesson does not
        // start on a half-built scene.
        gameObj->SetActive(false);
        game = gameObj->AddComponent<DirectionHamsterGame>();
        game->teacher = teacher;
        auto* hamsterObj = Node("Hamster", {960, 540, 0});
        game->hamster = hamsterObj->AddComponent<HamsterAnimationState>();
        auto* rig = hamsterObj->AddComponent<engine::SkeletonGraphic>();
        // A minimal skeleton with one bone; each of the four animations lasts one second, which
        // keeps the introduction short.
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(
            R"({"skeleton": {}, "bones": [{"name": "root"}], "animations": {)" +
                Animations({{"eating", 1.0f}, {"front_full", 1.0f}, {"behind_full", 1.0f}, {"idle", 1.0f}}) + "}}",
            "hamster"));
        rig->Initialize();
        game->hamster->animator = rig;
        game->background = Picture("Background", {960, 540, 0}, {1920, 1080}, nullptr, false)->GetComponent<engine::Image>();
        for (int r = 0; r < roundCount; ++r) {
            auto* roundObj = Node("Round" + std::to_string(r), {0, 0, 0});
            // Rounds start hidden, so an active round object tells the tests that the lesson has
            // opened it.
            roundObj->SetActive(false);
            auto* round = roundObj->AddComponent<MiniGameRound>();
            round->audioSource = roundObj->AddComponent<engine::AudioSource>();
            round->frontAudio = LantorixKit::test::TestClip("front", 1.0f);
            round->behindAudio = LantorixKit::test::TestClip("behind", 1.0f);
            round->compliments = {LantorixKit::test::TestClip("good", 0.5f), LantorixKit::test::TestClip("great", 0.5f)};
            // The front picture stands at x 600 and the behind picture at x 1320; the checks on
            // the hand's position rely on these numbers.
            auto* front = Picture("Front" + std::to_string(r), {600, 540, 0}, {300, 300}, roundObj->GetTransform());
            auto* behind = Picture("Behind" + std::to_string(r), {1320, 540, 0}, {300, 300}, roundObj->GetTransform());
            round->frontButton = front->AddComponent<engine::Button>();
            round->behindButton = behind->AddComponent<engine::Button>();
            // The ticks lie right on top of the pictures, so they take no touches; otherwise they
            // would catch the taps meant for the buttons.
            round->frontImg = Picture("FrontTick" + std::to_string(r), {600, 540, 0}, {100, 100}, roundObj->GetTransform(), false)->GetComponent<engine::Image>();
            round->behindImg = Picture("BehindTick" + std::to_string(r), {1320, 540, 0}, {100, 100}, roundObj->GetTransform(), false)->GetComponent<engine::Image>();
            round->helper = Hand<LantorixKit::LiftGameHelper>(roundObj->GetTransform());
            game->rounds.push_back(round);
        }
        gameObj->SetActive(true);
    }
    // Steps a few frames after the tap so that the button's handler has run before the checks, yet
    // few enough that a shake is still going on.
    void Tap(const std::string& name)
    {
        engine::InputSimulator::TapOn(name);
        Step(4);
    }

    PresentedLessonKit::HamsterGameTeacher* teacher = nullptr;
    DirectionHamsterGame* game = nullptr;
};

// Plays two full rounds, with one wrong answer in the first, and follows the lesson to its single
// finish.
TEST_F(HamsterLessonTest, TheRoundsFollowEachOtherAndTheGoodbyeComesWithoutThePraise)
{
    Build(2);
    auto* round = game->rounds[0].Get();
    // The generous limit covers the whole introduction; the wait ends as soon as the first round
    // opens.
    ASSERT_TRUE(StepUntil([&] { return round->GetSceneObject()->ActiveSelf(); }, 20));
    Step(2);
    EXPECT_FALSE(round->frontButton->Interactable()) << "off while the question plays";
    EXPECT_TRUE(round->audioSource->IsPlaying());
    ASSERT_TRUE(StepUntil([&] { return round->frontButton->Interactable(); }, 3));
    EXPECT_NEAR(round->helper->GetTransform()->Position().x, 600, 0.5f) << "the hand waits on the front picture";

    // Wrong first: shaken and blocked until the shake ends; the hand goes to the right picture.
    Tap("Behind0");
    EXPECT_FALSE(round->behindButton->Interactable());
    EXPECT_TRUE(round->frontButton->Interactable()) << "the question stays open";
    EXPECT_NEAR(round->helper->GetTransform()->Position().x, 600, 0.5f);
    // Long enough for the shake to end, after which the wrong picture can be pressed again.
    Step(Frames(0.7f));
    EXPECT_TRUE(round->behindButton->Interactable());

    // Counted just before the right answer, so hides raised earlier do not enter the difference of
    // two.
    const int hides = hub->Count("hideRepeat");
    Tap("Front0");
    EXPECT_EQ(hub->Count("hideRepeat"), hides + 2) << "the hide is raised twice";
    // `currentId` counts the questions answered in the round: 1 after the front picture and 2
    // after the behind one, which closes the round.
    EXPECT_EQ(round->currentId, 1);
    EXPECT_FALSE(round->behindButton->Interactable()) << "off until the behind question has ended";
    // The praise takes 0.5 seconds and the behind question 1 second, so four seconds leave room
    // for both in turn.
    ASSERT_TRUE(StepUntil([&] { return round->behindButton->Interactable(); }, 4));
    Tap("Behind0");
    ASSERT_TRUE(StepUntil([&] { return !round->GetSceneObject()->ActiveSelf(); }, 2));
    EXPECT_TRUE(game->rounds[1]->GetSceneObject()->ActiveSelf()) << "the next round begins";
    Step(2);
    ASSERT_TRUE(StepUntil([&] { return game->rounds[1]->frontButton->Interactable(); }, 3));
    Tap("Front1");
    ASSERT_TRUE(StepUntil([&] { return game->rounds[1]->behindButton->Interactable(); }, 4));
    Tap("Behind1");
    EXPECT_EQ(game->rounds[1]->currentId, 2);
    ASSERT_TRUE(StepUntil([&] { return !game->rounds[1]->GetSceneObject()->ActiveSelf(); }, 2));
    // If the finish does not come, the message shows which animation the teacher was playing on
    // track 0.
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 10)) << On(teacher->animator.Get(), 0);
    // Three more seconds would reveal a finish raised a second time.
    Step(Frames(3));
    EXPECT_EQ(hub->Count("finish"), 1);
}

// With no rounds the goodbye follows the task line directly: no "in_corner", no praise.
TEST_F(HamsterLessonTest, WithNoRoundsTheGoodbyeFollowsTheTaskLine)
{
    Build(0);
    bool cameBack = false;
    // The condition is checked before every step, so "in_corner" is noticed even if it shows for a
    // single frame on the way to the finish.
    ASSERT_TRUE(StepUntil([&] {
        if (On(teacher->animator.Get(), 0) == "in_corner") cameBack = true;
        return hub->Count("finish") == 1;
    }, 30));
    EXPECT_FALSE(cameBack);
    EXPECT_EQ(Face(teacher), "greeting");
}

} // namespace
} // namespace GameContents::LantorixManagement_introduction_2fbe2833::test
