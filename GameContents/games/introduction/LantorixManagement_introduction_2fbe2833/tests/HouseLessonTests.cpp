// The house lesson in the frame loop: the tree and the car move next to the house; each drag
// task goes near, then far; only the horizontal position changes; the far area during the near
// task counts as wrong; the far line comes 1.5 s after the near drop.
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/HandsLesson.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/HouseLesson.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/tests/DirectionsTest.h"

namespace GameContents::LantorixManagement_introduction_2fbe2833::test {
namespace {

// Each test calls Build first; until then teacher and game are null.
class HouseLessonTest : public DirectionsTest {
protected:
    // Matching goes by Id: the near area is 1, the far one 2, and the item begins at 1, so the
    // same far area that refuses it at first accepts it once its Id has moved on to 2.
    HouseDraggableItem* DragTask(const std::string& name, float y)
    {
        // The drop areas first, so that the item is drawn (and hit) over them.
        Picture(name + "NearArea", {900, 500, 0}, {240, 700})->AddComponent<DragTarget>()->Id = 1;
        Picture(name + "FarArea", {1750, 500, 0}, {240, 700})->AddComponent<DragTarget>()->Id = 2;
        auto* obj = Picture(name, {1500, y, 0}, {160, 160});
        // Build never switches this object on, so the item stays out of the scene until the game
        // brings it in.
        obj->SetActive(false);
        auto* item = obj->AddComponent<HouseDraggableItem>();
        item->image = obj->GetComponent<engine::Image>();
        item->audioSource = obj->AddComponent<engine::AudioSource>();
        item->closeAudio = LantorixKit::test::TestClip("close", 1.0f);
        item->farAudio = LantorixKit::test::TestClip("far", 1.0f);
        // At 3 s the praise outlasts the 1.5 s between the near drop and the far line, so the two
        // overlap.
        item->compliment = LantorixKit::test::TestClip("praise", 3.0f);
        item->helper = Hand<LantorixKit::DirectionsGameHelper>();
        item->helperTarget = Node(name + "Near", {900, y, 0})->GetTransform();
        // This spot is 50 short of the far area's centre at 1750, so a final x of 1750 cannot have
        // come from here.
        item->starthelperTarget = Node(name + "FarSpot", {1700, y, 0})->GetTransform();
        item->Id = 1;
        return item;
    }
    // The start (300, 300) and the place (800, 900) differ on both axes; a picture that ends at
    // (800, 300) has therefore taken only the x.
    HouseGameItem* Item(const std::string& name)
    {
        auto* obj = Node(name, {300, 300, 0});
        auto* item = obj->AddComponent<HouseGameItem>();
        item->canvasGroup = obj->AddComponent<engine::CanvasGroup>();
        item->placeholder = Node(name + "Place", {800, 900, 0})->GetTransform();
        return item;
    }
    void Build()
    {
        teacher = MakeTeacher<PresentedLessonKit::HouseGameTeacher>(7, 0, 1.0f);
        auto* gameObj = Node("Game", {0, 0, 0});
        // The game stays inactive while its fields are filled and is switched on last, so that it
        // starts with the teacher, pictures and drag task in place.
        gameObj->SetActive(false);
        game = gameObj->AddComponent<DirectionsHouseGame>();
        game->teacher = teacher;
        game->tree = Item("Tree");
        game->car = Item("Car");
        // Only the tree gets a drag task, which makes its far drop the last task of the lesson.
        game->treeDrag = DragTask("TreeDrag", 400);
        gameObj->SetActive(true);
    }

    PresentedLessonKit::HouseGameTeacher* teacher = nullptr;
    DirectionsHouseGame* game = nullptr;
};

TEST_F(HouseLessonTest, TheItemGoesNearThenFarAlongTheHorizontalOnly)
{
    Build();
    auto* tree = game->tree.Get();
    ASSERT_TRUE(StepUntil([&] { return std::abs(tree->GetTransform()->Position().x - 800) < 0.5f; }, 20));
    EXPECT_NEAR(tree->GetTransform()->Position().y, 300, 0.01f) << "the picture keeps its height";
    auto* drag = game->treeDrag.Get();
    ASSERT_TRUE(StepUntil([&] { return drag->canDrag; }, 25));

    // The far area during the near task has the next Id: wrong, home again.
    DropOn(drag->GetSceneObject(), {1750, 700});
    // A wrong drop leaves dragging on at once, while the item is still on its way home; the 0.6 s
    // after it lets the flight end.
    EXPECT_TRUE(drag->canDrag);
    Step(Frames(0.6f));
    EXPECT_NEAR(drag->GetTransform()->Position().x, 1500, 1);
    EXPECT_NEAR(drag->helper->target.x, 900, 0.5f) << "the hand points near again";

    // The areas reach from y 150 to 850, so 800 is a hit far from the item's own row at 400. The y
    // check below would catch an item that kept the height of the drop.
    DropOn(drag->GetSceneObject(), {900, 800});
    EXPECT_FALSE(drag->canDrag);
    Step(Frames(0.6f));
    EXPECT_NEAR(drag->GetTransform()->Position().x, 900, 1);
    EXPECT_NEAR(drag->GetTransform()->Position().y, 400, 0.01f) << "only the horizontal changes";
    // At 0.6 s after the drop the near Id must still be there; one more second makes 1.6 s, just
    // past the 1.5 s pause.
    EXPECT_EQ(drag->Id, 1);
    Step(Frames(1.0f));
    EXPECT_EQ(drag->Id, 2) << "the far task, 1.5 s after the drop";
    EXPECT_TRUE(drag->isFar);
    EXPECT_TRUE(drag->audioSource->IsPlaying()) << "the far line, cutting the longer praise";
    ASSERT_TRUE(StepUntil([&] { return drag->canDrag; }, 2));
    DropOn(drag->GetSceneObject(), {1750, 200});
    Step(Frames(0.6f));
    EXPECT_NEAR(drag->GetTransform()->Position().x, 1750, 1);
    EXPECT_NEAR(drag->GetTransform()->Position().y, 400, 0.01f);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 15)) << "no car task in this scene: the teacher comes back";
    // Three more seconds give a second finish time to show up.
    Step(Frames(3));
    EXPECT_EQ(hub->Count("finish"), 1);
}

} // namespace
} // namespace GameContents::LantorixManagement_introduction_2fbe2833::test
