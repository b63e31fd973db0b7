// The lift lesson in the frame loop: the gnome's introduction, the up press that sends the lift
// up, the down press that counts only after the second task line, wrong presses that shake, the
// lesson's touches blocked while the lift moves and the shell's own controls left alone.
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/LiftLesson.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/tests/DirectionsTest.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"

namespace GameContents::LantorixManagement_introduction_2fbe2833::test {
namespace {

using PresentedLessonKit::test::Animations;

class LiftLessonTest : public DirectionsTest {
protected:
    // `anims` is pasted between the braces of the animations object, so it has to be a list of
    // JSON members without braces of its own. The single root bone is enough because the tests
    // look at state, not at the drawing.
    engine::SkeletonGraphic* Rig(const std::string& name, const std::string& anims)
    {
        auto* obj = Node(name, {960, 540, 0});
        auto* rig = obj->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(
            R"({"skeleton": {}, "bones": [{"name": "root"}], "animations": {)" + anims + "}}", name));
        // The skeleton data has to be set before this call, which builds the rig from it.
        rig->Initialize();
        return rig;
    }
    void Build()
    {
        teacher = MakeTeacher<PresentedLessonKit::LiftGameTeacher>(6, 2, 1.0f);
        sfx->boyAudio = LantorixKit::test::TestClip("boy", 0.3f);
        auto* gameObj = Node("Game", {0, 0, 0});
        gameObj->SetActive(false);
        game = gameObj->AddComponent<DirectionLiftGame>();
        game->teacher = teacher;
        auto* gnomObj = Node("Gnome", {0, 0, 0});
        game->gnom = gnomObj->AddComponent<GnomAnimationState>();
        game->gnom->animator = Rig("GnomeRig", Animations({{"down", 1.0f}, {"up", 1.0f}, {"idle", 1.0f}, {"idle2", 1.0f}}));
        auto* liftObj = Node("Lift", {0, 0, 0});
        game->lift = liftObj->AddComponent<LiftAnimationState>();
        game->lift->canvasGroup = liftObj->AddComponent<engine::CanvasGroup>();
        // The up clip's 2 s fit into the 3 s that the test allows for touches to come back after
        // the up press.
        game->lift->animator = Rig("LiftRig", Animations({{"down", 2.0f}, {"up", 2.0f}, {"down_idle", 1.0f}, {"up_idle", 1.0f}, {"idle", 1.0f}}));
        auto* area = Node("MiniGame", {0, 0, 0});
        // The area starts hidden, and the tests take its becoming active as the end of the
        // introduction.
        area->SetActive(false);
        game->miniGame = area;
        // Both buttons are children of the area, so they cannot be pressed before it is shown.
        // They share x 1600 and differ only in y, 700 against 400, which is why the hint test can
        // tell them apart by y alone.
        auto* up = Picture("UpButton", {1600, 700, 0}, {160, 160}, area->GetTransform());
        auto* down = Picture("DownButton", {1600, 400, 0}, {160, 160}, area->GetTransform());
        game->upButton = up->AddComponent<engine::Button>();
        game->downButton = down->AddComponent<engine::Button>();
        game->upImage = up->GetComponent<engine::Image>();
        game->downImage = down->GetComponent<engine::Image>();
        game->helper = HintController();
        gameObj->SetActive(true);
    }
    // Finds the button by its object's name, so `name` must match the one given in Build. The four
    // frames let the press take effect before the caller checks the state.
    void Tap(const char* name)
    {
        engine::InputSimulator::TapOn(name);
        Step(4);
    }
    
    PresentedLessonKit::LiftGameTeacher* teacher = nullptr;
    DirectionLiftGame* game = nullptr;
};

TEST_F(LiftLessonTest, TheLiftGoesUpThenDownAndTheDownButtonCountsOnlyAfterTheSecondLine)
{
    Build();
    ASSERT_TRUE(StepUntil([&] { return game->miniGame->ActiveSelf(); }, 20)) << "the gnome's introduction ends in the task";
    // The area is already open here, but the repeat button waits for the first task line to end.
    EXPECT_EQ(hub->Count("showRepeat"), 0);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("showRepeat") == 1; }, 3)) << "after the first task line";

    // Down before up: wrong, shaken, nothing changes.
    Tap("DownButton");
    EXPECT_FALSE(game->liftUp);
    // The shake shows as a turn about z; the absolute value accepts either direction, and polling
    // avoids sampling a frame where the swing passes through zero.
    EXPECT_TRUE(StepUntil([&] { return std::abs(game->downButton->GetTransform()->LocalEulerAngles().z) > 1e-3f; }, 0.3f));
    // Lets the shake run out before the next press.
    Step(Frames(0.7f));

    // The accepted press changes everything within the tap's four frames: the lift counts as up,
    // the game is running, touches are off and the repeat button is hidden.
    Tap("UpButton");
    EXPECT_TRUE(game->liftUp);
    EXPECT_TRUE(game->isRuning);
    EXPECT_FALSE(game->TouchEnabled()) << "no touches while the lift goes up";
    EXPECT_EQ(hub->Count("hideRepeat"), 1);
    // The lift arrives and the second line begins; a down press during it counts as wrong.
    ASSERT_TRUE(StepUntil([&] { return game->TouchEnabled(); }, 3));
    // Touches are back on, so this press does reach the game; it is isRuning, still set during the
    // second line, that tells it from the valid press below.
    Tap("DownButton");
    EXPECT_TRUE(game->liftUp) << "the second line still plays";
    Step(Frames(0.7f));
    // Once isRuning clears, the very same press is accepted.
    ASSERT_TRUE(StepUntil([&] { return !game->isRuning; }, 3));
    Tap("DownButton");
    EXPECT_FALSE(game->liftUp);
    EXPECT_FALSE(game->TouchEnabled()) << "blocked until the finish";
    // The hint's object is off as well, so no hand appears while the lift goes down.
    EXPECT_FALSE(game->helper->GetSceneObject()->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 20));
    EXPECT_TRUE(game->TouchEnabled()) << "switched back on just before the finish";
    Step(Frames(3));
    EXPECT_EQ(hub->Count("finish"), 1);
}

// Blocking the lesson's touches leaves raycasters of other scenes (the shell's) alone.
TEST_F(LiftLessonTest, BlockingTouchesLeavesOtherScenesControlsLive)
{
    Build();
    auto* shellCanvas = engine::SceneObject::Create("ShellCanvas");
    // Moving the canvas to the persistent scene puts its raycaster in another scene than the
    // game's, the only difference this test relies on.
    engine::SceneManager::MoveSceneObjectToScene(shellCanvas, engine::SceneManager::DontDestroyOnLoadScene());
    auto* shellRaycaster = shellCanvas->AddComponent<engine::GraphicRaycaster>();
    game->EnableTouch(false);
    EXPECT_FALSE(raycaster->Enabled()) << "the lesson's canvas";
    EXPECT_TRUE(shellRaycaster->Enabled());
    // Switching back on is checked too, since a raycaster left off would leave the lesson without
    // input.
    game->EnableTouch(true);
    EXPECT_TRUE(raycaster->Enabled());
}

// The hint taps the button to press: the up button at first and after a wrong press.
TEST_F(LiftLessonTest, TheHintTapsTheButtonToPress)
{
    Build();
    ASSERT_TRUE(StepUntil([&] { return hub->Count("showRepeat") == 1; }, 25));
    // The half second over 8 s leaves room for the frame in which the count runs out.
    ASSERT_TRUE(StepUntil([&] { return LiveHints() == 1; }, 8.5f));
    // Exactly one hint is live at this point, so the search by type can only find that one.
    auto* hand = engine::SceneObject::FindObjectOfType<CountingKit::HintDrag>();
    EXPECT_NEAR(hand->to.y, game->upButton->GetTransform()->Position().y, 0.5f);
    // Start and target coincide, which makes the hint a tap on the spot instead of a drag.
    EXPECT_NEAR(hand->GetTransform()->Position().y, game->upButton->GetTransform()->Position().y, 0.5f) << "from and to the same";
}

} // namespace
} // namespace GameContents::LantorixManagement_introduction_2fbe2833::test
