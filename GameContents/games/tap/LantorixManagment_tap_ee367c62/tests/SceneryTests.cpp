// The scenery: the trunk's steps and their wrap, the bottom that goes away, the background's
// crossfade with its colour layers, and the clouds that start again on the left.
#include "GameContents/games/tap/LantorixManagment_tap_ee367c62/Scenery.h"
#include "GameContents/games/tap/LantorixManagment_tap_ee367c62/tests/BirdTest.h"

namespace GameContents::LantorixManagment_tap_ee367c62::test {
namespace {

class SceneryTest : public BirdTest {
protected:
    // A template so that the same set-up serves the trunk pieces and the bottom, which StepOf
    // reads through the common TreeMovement type.
    template <class T>
    T* Trunk(int steps, int defaultId)
    {
        // The trunk stands at x 500 and its steps at x 0, so a test can see that only the height
        // is taken from a step.
        auto* obj = Node("Trunk", {500, 0, 0});
        auto* tree = obj->AddComponent<T>();
        for (int k = 0; k < steps; ++k) tree->placeholders.push_back(Node("Step", {0, 100.0f * float(k), 0})->GetTransform());
        tree->defaultId = defaultId;
        // Shorter than the 0.3 seconds the tests usually wait after a jump, so each such move has
        // completed before it is read.
        tree->moveDuration = 0.2f;
        return tree;
    }
    // Step k lies at height 100 times k, so this gives the nearest step, also in the middle of a
    // move.
    static int StepOf(TreeMovement* tree) { return int(std::lround(tree->GetTransform()->Position().y / 100.0f)); }
};

TEST_F(SceneryTest, ATrunkPieceStepsDownToZeroThenStartsAgainAtTheThirdFromTheTop)
{
    auto* tree = Trunk<TreeMovement>(6, 4);
    tree->ResetTree();
    EXPECT_EQ(StepOf(tree), 4);
    EXPECT_NEAR(tree->GetTransform()->Position().x, 500, 0.01f);
    std::vector<int> steps;
    // From step 4 the jumps end at 3, 2 and 1. The fourth goes to 0 and is placed at once on 6 - 3
    // = 3, so 0 is never seen, and the fifth goes down to 2.
    for (int jump = 0; jump < 5; ++jump) {
        tree->MoveToDown();
        Step(Frames(0.3f));
        steps.push_back(StepOf(tree));
    }
    EXPECT_EQ(steps, (std::vector<int>{3, 2, 1, 3, 2})) << "placed at step 3 at once when the move to 0 completes";
    // A jump before the last move completed goes to the same step again; each move counts its
    // step as it completes.
    tree->MoveToDown();
    Step(Frames(0.1f));
    tree->MoveToDown();
    // Now 0.25 seconds after the first jump: its 0.2 second move is over, while the second, begun
    // at 0.1, runs until 0.3.
    Step(Frames(0.15f));
    // The id is the step the next move goes to, one below the step the trunk stands on: 0 while at
    // step 1, and 2 after the wrap to step 3.
    EXPECT_EQ(tree->currentId, 0) << "the first move has completed";
    EXPECT_EQ(StepOf(tree), 1) << "both went to step 1";
    Step(Frames(0.2f));
    EXPECT_EQ(StepOf(tree), 3) << "the second one's completion wraps";
    EXPECT_EQ(tree->currentId, 2);
}

TEST_F(SceneryTest, TheBottomStepsTwiceAndGoesAwayAtTheThirdJumpAndComesBackOnReset)
{
    auto* bottom = Trunk<StartTreeMovement>(3, 2);
    bottom->ResetTree();
    std::vector<int> steps;
    for (int jump = 0; jump < 2; ++jump) {
        bottom->MoveToDown();
        Step(Frames(0.3f));
        steps.push_back(StepOf(bottom));
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 0}));
    // No frame is run before the check, so the bottom has to be switched off within the call
    // itself and not by a move that completes later.
    bottom->MoveToDown();
    EXPECT_FALSE(bottom->GetSceneObject()->ActiveSelf());
    bottom->ResetTree();
    EXPECT_TRUE(bottom->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(StepOf(bottom), 2);
}

TEST_F(SceneryTest, TheBackgroundCrossfadesInFiveSecondsAndItsLayersBlendToTheNextColours)
{
    auto* obj = Node("Background", {960, 540, 0});
    auto* background = obj->AddComponent<BackgroundChanger>();
    background->image = obj->AddComponent<engine::Image>();
    background->chengeImage = Node("Overlay", {960, 540, 0})->AddComponent<engine::Image>();
    auto sky = std::make_shared<engine::Sprite>(), dusk = std::make_shared<engine::Sprite>();
    background->sprites = {sky, dusk};
    auto* layers = Node("Layers", {0, 0, 0});
    auto* changer = layers->AddComponent<NextColorChanger>();
    changer->image = layers->AddComponent<engine::Image>();
    changer->secondImage = Node("Second", {0, 0, 0})->AddComponent<engine::Image>();
    const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, white{1, 1, 1, 1}, black{0, 0, 0, 1};
    changer->colors = {red, blue};
    changer->secondColors = {white, black};
    changer->image->SetColor(red);
    changer->secondImage->SetColor(white);
    background->colorChangers = {changer};
    Step();

    background->SetNextSprite();
    // The overlay takes the new picture at once and fades in over the old one; the image below
    // takes it only when the fade is complete.
    EXPECT_EQ(background->chengeImage->GetSprite(), dusk);
    Step(Frames(2.5f));
    EXPECT_NEAR(background->chengeImage->Color().a, 0.5f, 0.02f);
    EXPECT_NEAR(changer->image->Color().b, 0.5f, 0.02f) << "halfway from red to blue";
    EXPECT_NEAR(changer->secondImage->Color().r, 0.5f, 0.02f);
    // Together with the 2.5 seconds before, this is 5.1, just past the end of the fade.
    Step(Frames(2.6f));
    EXPECT_EQ(background->image->GetSprite(), dusk);
    EXPECT_GT(background->chengeImage->Color().a, 0.98f);
    EXPECT_EQ(changer->image->Color(), blue);
    EXPECT_EQ(changer->secondImage->Color(), black);

    // The restart: back to the first picture; the layers keep their colours, and the next step
    // goes to entry 1 of their tables.
    background->ResetBG();
    EXPECT_EQ(background->chengeImage->GetSprite(), sky);
    // The way back to the first picture is a full crossfade too, so the image below is read only
    // after it.
    Step(Frames(5.1f));
    EXPECT_EQ(background->image->GetSprite(), sky);
    EXPECT_EQ(changer->image->Color(), blue);
    // The id is back at 0 while the layer still shows entry 1. The next step therefore blends blue
    // to blue, and no change is seen.
    EXPECT_EQ(changer->nextId, 0);
    background->SetNextSprite();
    Step(Frames(5.1f));
    EXPECT_EQ(changer->image->Color(), blue) << "entry 1 again";
}

TEST_F(SceneryTest, ACloudPastItsRightEndStartsAgainOnTheLeftAndMovesOnInTheSameFrame)
{
    auto* obj = Node("Cloud", {1000, 800, 0});
    auto* cloud = obj->AddComponent<CloudMovement>();
    cloud->leftUp = Node("LeftUp", {-200, 900, 0})->GetTransform();
    cloud->rightDown = Node("RightDown", {1005, 700, 0})->GetTransform();
    // The end is tested before the move: 1000 is not yet past 1005, so the cloud goes on to 1010
    // and is sent back only in the next frame, to -200 + 10 = -190.
    Step();
    EXPECT_NEAR(obj->GetTransform()->Position().x, 1010, 0.01f) << "10 units a frame";
    Step();
    EXPECT_NEAR(obj->GetTransform()->Position().x, -190, 0.01f);
    EXPECT_NEAR(obj->GetTransform()->Position().y, 800, 0.01f) << "y kept";
    // Three frames of half a second move it 30 units, from -190 to -160, the same as three short
    // ones would.
    Step(3, 0.5f);
    EXPECT_NEAR(obj->GetTransform()->Position().x, -160, 0.01f) << "per frame, whatever its length";
}

} // namespace
} // namespace GameContents::LantorixManagment_tap_ee367c62::test
