// The hands lesson in the frame loop: the hands come in and are named, bracelets and rings are
// dragged onto their hands (the other hand shakes them off, nowhere sends them home), the brushes
// paint only their own hand's nails, the idle hint points the way, and the teacher's return ends
// the lesson with one finish.
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/HandsLesson.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/tests/DirectionsTest.h"

#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagement_introduction_2fbe2833::test {
namespace {

class HandsLessonTest : public DirectionsTest {
protected:
    // Hands start off screen and stand at x 560 (left, Id 1) and 1360 (right, Id 2); a bracelet
    // and a ring of each hand; a brush of each Id; `nailCount` nails, the first five on the right.
    void Build(int nailCount = 10, bool brushOfId1 = true)
    {
        teacher = MakeTeacher<PresentedLessonKit::DirectionTeacherState>(5, 3, 1.0f);
        auto* gameObj = Node("Game", {0, 0, 0});
        gameObj->SetActive(false);
        game = gameObj->AddComponent<DirectionsGame>();
        game->teacher = teacher;
        game->helper = HintController();
        for (int h = 0; h < 2; ++h) {
            auto* handObj = Picture(h == 0 ? "LeftHand" : "RightHand", {h == 0 ? -400.0f : 2300.0f, 500, 0}, {360, 360});
            auto* hand = handObj->AddComponent<DirectionHandState>();
            hand->Id = h + 1;
            hand->Placeholder = Node(h == 0 ? "LeftPlace" : "RightPlace", {h == 0 ? 560.0f : 1360.0f, 500, 0})->GetTransform();
            hand->HandPlace = Node("BraceletPlace", {handObj->GetTransform()->Position().x, 380, 0}, handObj->GetTransform())->GetTransform();
            hand->RingPlace = Node("RingPlace", {handObj->GetTransform()->Position().x + 40, 600, 0}, handObj->GetTransform())->GetTransform();
            game->hands.push_back(hand);
        }
        for (int i = 0; i < 2; ++i) {
            auto* b = Picture("Bracelet" + std::to_string(i), {960, -200, 0}, {100, 100})->AddComponent<BraceletItem>();
            b->Id = i + 1;
            b->placeholder = Node("BraceletWait" + std::to_string(i), {860.0f + 200 * float(i), 150, 0})->GetTransform();
            game->bracelets.push_back(b);
            auto* r = Picture("Ring" + std::to_string(i), {960, -200, 0}, {80, 80})->AddComponent<RingItem>();
            r->Id = i + 1;
            r->placeholder = Node("RingWait" + std::to_string(i), {860.0f + 200 * float(i), 250, 0})->GetTransform();
            game->rings.push_back(r);
        }
        for (int i = 0; i < 2; ++i) {
            if (i == 1 && !brushOfId1) continue;
            auto* obj = Picture("Brush" + std::to_string(i), {960, 1300, 0}, {60, 160});
            auto* brush = obj->AddComponent<BrushItem>();
            brush->Id = i == 0 ? 2 : 1;
            brush->image = obj->GetComponent<engine::Image>();
            brush->placeholder = Node("BrushWait" + std::to_string(i), {860.0f + 200 * float(i), 950, 0})->GetTransform();
            brush->end = Node("Tip", {960, 1300 - 60, 0}, obj->GetTransform())->GetTransform();
            game->brushes.push_back(brush);
        }
        for (int i = 0; i < nailCount; ++i) {
            const bool right = i <= 4;
            auto* hand = game->hands[right ? 1 : 0].Get();
            const float x = hand->GetTransform()->Position().x - 120 + 60 * float(i % 5);
            auto* obj = Picture("Nail" + std::to_string(i), {x, 660, 0}, {40, 40}, hand->GetTransform());
            auto* nail = obj->AddComponent<NailUnit>();
            nail->Id = right ? 2 : 1;
            nail->defaultImage = obj->GetComponent<engine::Image>();
            auto* painted = Picture("Painted" + std::to_string(i), {x, 660, 0}, {40, 40}, obj->GetTransform(), false);
            nail->coloredImage = painted->GetComponent<engine::Image>();
            auto c = nail->coloredImage->Color();
            c.a = 0;
            nail->coloredImage->SetColor(c);
            game->nails.push_back(nail);
        }
        gameObj->SetActive(true);
    }

    bool WaitDraggable(DraggableElementDirection* item) { return StepUntil([item] { return item->canDrag; }, 20); }

    static engine::Vector2 Center(engine::Transform* t) { return {t->Position().x, t->Position().y}; }
    // Drags brush `b` so that its tip passes over each point.
    void Paint(BrushItem* b, std::vector<engine::Vector2> points)
    {
        const auto tipOffset = b->end->Position() - b->GetTransform()->Position();
        std::vector<engine::Vector2> path{ScreenAt(b->GetSceneObject())};
        for (auto p : points) path.push_back({p.x - tipOffset.x, p.y - tipOffset.y});
        DragThrough(path, 40);
    }

    PresentedLessonKit::DirectionTeacherState* teacher = nullptr;
    DirectionsGame* game = nullptr;
};

// The whole lesson: the hands named in turn, each item once on the wrong hand or nowhere, then on
// its own hand; the nails painted; the repeat button shown after each task line and hidden when
// the task is done; the teacher's return; one finish however long the teacher idles.
TEST_F(HandsLessonTest, TheLessonRunsFromTheHandsToOneFinish)
{
    Build();
    auto* left = game->hands[0].Get();
    auto* right = game->hands[1].Get();
    ASSERT_TRUE(StepUntil([&] { return std::abs(right->GetTransform()->Position().x - 1360) < 1; }, 12));
    ASSERT_TRUE(StepUntil([&] { return left->GetTransform()->LocalScale().x > 1.05f; }, 5)) << "the left hand is named first";
    EXPECT_LT(right->GetTransform()->LocalScale().x, 1.01f);
    ASSERT_TRUE(StepUntil([&] { return right->GetTransform()->LocalScale().x > 1.05f; }, 5));

    auto* b0 = game->bracelets[0].Get();
    auto* b1 = game->bracelets[1].Get();
    ASSERT_TRUE(WaitDraggable(b0) && WaitDraggable(b1));
    // Dropped on the other hand: wrong, shaken, home again; still draggable.
    DropOn(b0->GetSceneObject(), Center(right->GetTransform()));
    EXPECT_TRUE(b0->isShaking);
    Step(Frames(0.7f) + Frames(0.6f));
    EXPECT_FALSE(b0->isShaking);
    EXPECT_NEAR(b0->GetTransform()->Position().x, 860, 1);
    EXPECT_FALSE(b0->IsPerformed());
    // Dropped nowhere: home at once, without a shake.
    DropOn(b0->GetSceneObject(), {960, 900});
    EXPECT_FALSE(b0->isShaking);
    Step(Frames(0.6f));
    EXPECT_NEAR(b0->GetTransform()->Position().y, 150, 1);
    // On a nail of its own hand: the hits are walked down to the hand.
    DropOn(b0->GetSceneObject(), Center(game->nails[6]->GetTransform()));
    EXPECT_TRUE(b0->IsPerformed());
    EXPECT_EQ(b0->GetTransform()->Parent(), left->GetTransform()) << "it leaves with the hand later";
    DropOn(b1->GetSceneObject(), Center(right->GetTransform()));
    Step(Frames(1));
    EXPECT_EQ(hub->Count("hideRepeat"), 1) << "the bracelets are done";
    EXPECT_EQ(teacher->currentTask, 1);

    for (auto& ring : game->rings) ASSERT_TRUE(WaitDraggable(ring.Get()));
    DropOn(game->rings[0]->GetSceneObject(), Center(left->GetTransform()));
    DropOn(game->rings[1]->GetSceneObject(), Center(right->GetTransform()));
    Step(Frames(1));
    EXPECT_EQ(teacher->currentTask, 2);
    EXPECT_NEAR(game->rings[0]->GetTransform()->LocalScale().x, 0.5f, 0.01f);

    Step(Frames(1));
    auto* brush2 = game->brushes[0].Get();
    auto* brush1 = game->brushes[1].Get();
    // The right hand's brush across the left hand's nails paints nothing.
    Paint(brush2, {Center(game->nails[5]->GetTransform()), Center(game->nails[7]->GetTransform())});
    for (int i = 5; i < 10; ++i) EXPECT_FALSE(game->nails[std::size_t(i)]->IsColored) << i;
    EXPECT_NEAR(brush2->GetTransform()->Position().y, 950, 1) << "back where it was pressed";
    std::vector<engine::Vector2> rightNails, leftNails;
    for (int i = 0; i < 5; ++i) rightNails.push_back(Center(game->nails[std::size_t(i)]->GetTransform()));
    for (int i = 5; i < 10; ++i) leftNails.push_back(Center(game->nails[std::size_t(i)]->GetTransform()));
    Paint(brush2, rightNails);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(game->nails[std::size_t(i)]->IsColored) << i;
    Paint(brush1, leftNails);
    for (auto& nail : game->nails) EXPECT_TRUE(nail->IsColored);
    EXPECT_EQ(hub->Count("hideRepeat"), 3);
    EXPECT_GE(hub->Count("showRepeat"), 3);

    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 20));
    EXPECT_NEAR(left->GetTransform()->Position().x, -400, 1) << "the hands have gone";
    EXPECT_NEAR(b0->GetTransform()->Position().x, -400, 150) << "with their bracelets";
    Step(Frames(5));
    EXPECT_EQ(hub->Count("finish"), 1) << "the teacher's idle loops finish nothing more";
    EXPECT_EQ(game->IsFinished(), true);
}

// Taken again while it shakes on the other hand and let go anywhere: the release is ignored, and
// once the shake ends it goes home to where it was first taken, not to where the finger found it.
TEST_F(HandsLessonTest, ABraceletTakenDuringItsShakeGoesHomeToWhereItWasTaken)
{
    Build();
    auto* b0 = game->bracelets[0].Get();
    ASSERT_TRUE(WaitDraggable(b0));
    Step(Frames(0.6f));
    const engine::Vector2 home = Center(b0->GetTransform());
    DropOn(b0->GetSceneObject(), Center(game->hands[1]->GetTransform()));
    // Past the press's pop: nothing but the shake plays on it.
    Step(Frames(0.2f));
    ASSERT_TRUE(b0->isShaking);
    DropOn(b0->GetSceneObject(), {960, 900});
    ASSERT_TRUE(b0->isShaking) << "let go while it still shakes";
    Step(Frames(0.7f) + Frames(0.6f));
    EXPECT_FALSE(b0->isShaking);
    EXPECT_NEAR(b0->GetTransform()->Position().x, home.x, 1);
    EXPECT_NEAR(b0->GetTransform()->Position().y, home.y, 1);
    EXPECT_TRUE(b0->canDrag) << "it can be taken again";
}

// The idle hint: 4 s after the last bracelet comes in the 8 s count begins; the hand goes from the
// first unplaced bracelet to its hand's place; a press stops the count, a wrong drop restarts it.
TEST_F(HandsLessonTest, TheHintPointsFromTheFirstBraceletToItsHandAndAPressStopsIt)
{
    Build();
    auto* b1 = game->bracelets[1].Get();
    ASSERT_TRUE(WaitDraggable(b1));
    const float ready = Now();
    ASSERT_TRUE(StepUntil([&] { return LiveHints() == 1; }, 14));
    EXPECT_NEAR(Now() - ready, 0.2f + 4.0f + 8.0f - 0.5f, 0.3f) << "the last one's fly-in, 4 s, then 8 s";
    auto* hand = engine::SceneObject::FindObjectOfType<CountingKit::HintDrag>();
    EXPECT_NEAR(hand->to.x, game->hands[0]->HandPlace->Position().x, 0.5f) << "bracelet 0 is the left hand's";
    ASSERT_TRUE(StepUntil([&] { return LiveHints() == 0; }, 5));
    // The hand's end starts the next count: it shows again 8 s later while the task is unsolved.
    const float gone = Now();
    ASSERT_TRUE(StepUntil([&] { return LiveHints() == 1; }, 9));
    EXPECT_NEAR(Now() - gone, 8.0f, 0.2f);
    ASSERT_TRUE(StepUntil([&] { return LiveHints() == 0; }, 5));

    // A press stops the count for good until the item is sent home.
    engine::InputSimulator::TouchDown(0, ScreenAt(game->bracelets[0]->GetSceneObject()));
    engine::InputSimulator::NextFrame();
    Step(2);
    EXPECT_FALSE(game->helper->timerIsRunning);
    engine::InputSimulator::TouchUp(0);
    Step(Frames(10));
    EXPECT_EQ(LiveHints(), 0) << "no drag, no drop test: the count stays stopped";
    DropOn(game->bracelets[0]->GetSceneObject(), {960, 900});
    EXPECT_TRUE(game->helper->timerIsRunning) << "sent home: the hint counts again";
}

// Without a brush of the Id that the first bare nail needs, the hint says so and shows nothing.
TEST_F(HandsLessonTest, WithoutTheBrushANailNeedsTheHintIsLoggedAndNotShown)
{
    Build(10, false);
    for (int i = 0; i < 5; ++i) game->nails[std::size_t(i)]->IsColored = true;
    game->InitHelpNails();
    EXPECT_TRUE(log->Contains("no brush with Id 1 for nail 5"));
    EXPECT_FALSE(game->helper->timerIsRunning);
}

} // namespace
} // namespace GameContents::LantorixManagement_introduction_2fbe2833::test
