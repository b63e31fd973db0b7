// The box lesson in the frame loop: the bear jumps in, the apples go into the basket's slots in
// turn and out onto the drop areas where they are let go; wrong drops go back; touches blocked
// between the tasks; the hint aims at the basket, then at one of the two drop areas.
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/BoxLesson.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/tests/DirectionsTest.h"

namespace GameContents::LantorixManagement_introduction_2fbe2833::test {
namespace {

class BoxLessonTest : public DirectionsTest {
protected:
    void Build(int areas = 2)
    {
        teacher = MakeTeacher<PresentedLessonKit::BoxGameTeacher>(6, 2, 1.0f);
        auto* gameObj = Node("Game", {0, 0, 0});
        gameObj->SetActive(false);
        game = gameObj->AddComponent<DirectionsBoxGame>();
        game->teacher = teacher;
        game->raycaster = raycaster;
        auto* boxObj = Node("Box", {960, 540, 0});
        game->box = boxObj->AddComponent<DirectionsBoxHandler>();
        game->box->canvasGroup = boxObj->AddComponent<engine::CanvasGroup>();
        game->box->bear = Node("Bear", {600, 540, 0}, boxObj->GetTransform())->GetTransform();
        game->box->placeholder = Node("InTheBox", {960, 500, 0}, boxObj->GetTransform())->GetTransform();
        auto* basketObj = Picture("Basket", {960, 300, 0}, {400, 200});
        basketObj->SetActive(false);
        game->basket = basketObj->AddComponent<BoxDragTarget>();
        game->basket->image = basketObj->GetComponent<engine::Image>();
        for (int i = 0; i < 2; ++i)
            game->basket->placeholders.push_back(Node("Slot" + std::to_string(i), {880.0f + 160 * float(i), 300, 0}, basketObj->GetTransform())->GetTransform());
        for (int i = 0; i < areas; ++i)
            game->finishes.push_back(Picture("Area" + std::to_string(i), {300.0f + 1320 * float(i), 300, 0}, {300, 300})->AddComponent<Finish>());
        for (int i = 0; i < 2; ++i) {
            auto* apple = Picture("Apple" + std::to_string(i), {760.0f + 400 * float(i), 800, 0}, {100, 100});
            apple->SetActive(false);
            auto* item = apple->AddComponent<BoxDraggableItem>();
            item->image = apple->GetComponent<engine::Image>();
            game->apples.push_back(item);
        }
        game->hintController = HintController();
        gameObj->SetActive(true);
    }
    // The apples settle longer after a drop.
    void DropOn(engine::SceneObject* item, engine::Vector2 at) { DirectionsTest::DropOn(item, at, 40); }

    PresentedLessonKit::BoxGameTeacher* teacher = nullptr;
    DirectionsBoxGame* game = nullptr;
};

TEST_F(BoxLessonTest, TheApplesGoIntoTheBasketAndOutAgainToOneFinish)
{
    Build();
    Step();
    EXPECT_FALSE(raycaster->Enabled()) << "blocked from the start";
    auto* bear = game->box->bear.Get();
    ASSERT_TRUE(StepUntil([&] { return std::abs(bear->Position().x - 960) < 1; }, 20)) << "the bear jumps into the box";
    ASSERT_TRUE(StepUntil([&] { return raycaster->Enabled(); }, 10)) << "open once the first task line has ended";
    auto* a0 = game->apples[0].Get();
    auto* a1 = game->apples[1].Get();
    EXPECT_TRUE(a0->canDrag);
    // Beside the basket: wrong, back home, still draggable.
    DropOn(a0->GetSceneObject(), {960, 900});
    EXPECT_NEAR(a0->GetTransform()->Position().y, 800, 1);
    EXPECT_TRUE(a0->canDrag);
    DropOn(a1->GetSceneObject(), {960, 300});
    EXPECT_NEAR(a1->GetTransform()->Position().x, 880, 1) << "the first slot to the first apple in";
    DropOn(a0->GetSceneObject(), {960, 300});
    EXPECT_NEAR(a0->GetTransform()->Position().x, 1040, 1);
    EXPECT_TRUE(game->round2);
    EXPECT_FALSE(raycaster->Enabled()) << "blocked while the second task line plays";
    ASSERT_TRUE(StepUntil([&] { return raycaster->Enabled(); }, 3));
    // Back into the basket: wrong, back to its slot.
    DropOn(a0->GetSceneObject(), {960, 250});
    EXPECT_NEAR(a0->GetTransform()->Position().x, 1040, 1);
    DropOn(a0->GetSceneObject(), {310, 290});
    EXPECT_NEAR(a0->GetTransform()->Position().x, 310, 1) << "left where it was let go";
    DropOn(a1->GetSceneObject(), {1600, 320});
    EXPECT_FALSE(raycaster->Enabled()) << "blocked for good";
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 15));
    EXPECT_FALSE(a0->GetSceneObject()->ActiveSelf()) << "the apples have faded away";
    Step(Frames(3));
    EXPECT_EQ(hub->Count("finish"), 1);
}

// Fewer than two drop areas: the second task's hint says so and is not shown.
TEST_F(BoxLessonTest, WithOneDropAreaTheSecondTasksHintIsLogged)
{
    Build(1);
    game->round2 = true;
    game->InitHelper();
    EXPECT_TRUE(log->Contains("needs two drop areas"));
    EXPECT_FALSE(game->hintController->timerIsRunning);
    game->round2 = false;
    game->InitHelper();
    EXPECT_TRUE(game->hintController->timerIsRunning) << "the first task aims at the basket";
}

} // namespace
} // namespace GameContents::LantorixManagement_introduction_2fbe2833::test
