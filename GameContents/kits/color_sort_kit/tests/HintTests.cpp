// The hint hand's shapes and their timings, the busy guard and the image-only hide; the kit's
// chooser; the idle trigger's timer, reset and touch; the path's start vertex; the kit's test
// scene wiring them to the drag base.
#include "GameContents/kits/color_sort_kit/ExampleGame2DragAndDrop.h"
#include "GameContents/kits/color_sort_kit/HintController.h"
#include "GameContents/kits/color_sort_kit/HintManager.h"
#include "GameContents/kits/color_sort_kit/HintTrigger.h"
#include "GameContents/kits/color_sort_kit/tests/KitTest.h"

#include "engine/core/Random.h"
#include "engine/input/InputSimulator.h"
#include "engine/tween/BezierPath.h"

#include <set>

namespace GameContents::ColorSortKit::test {
namespace {

class HintTest : public KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        MakeStage();
        auto* obj = Rect("Hand", canvas, {0, 0}, {80, 80})->GetSceneObject();
        auto* image = Rect("Picture", obj->GetTransform(), {0, 0}, {80, 80})->GetSceneObject()->AddComponent<engine::Image>();
        hand = obj->AddComponent<HintController>();
        hand->_hintImage = image;
        image->SetEnabled(false);
        a = Rect("A", canvas, {-500, 0});
        b = Rect("B", canvas, {500, 0});
    }
    engine::Vector3 HandPos() const { return hand->GetTransform()->Position(); }

    HintController* hand = nullptr;
    engine::Transform* a = nullptr;
    engine::Transform* b = nullptr;
};

// The move: fade in, press, move, release, fade out; 2.9 s with the game's durations; a second
// request while it runs is dropped.
TEST_F(HintTest, MoveShape)
{
    hand->ShowHint(a, b, 0.35f, 1.5f);
    EXPECT_TRUE(hand->IsBusy());
    EXPECT_TRUE(hand->_hintImage->Enabled());
    EXPECT_EQ(HandPos(), a->Position());
    EXPECT_FLOAT_EQ(hand->_hintImage->Color().a, 0.0f);
    Seconds(0.35f);
    EXPECT_NEAR(hand->_hintImage->Color().a, 1.0f, 0.05f);
    hand->ShowHint(b, a, 0.35f, 1.5f); // dropped
    Seconds(0.4f);
    EXPECT_NEAR(hand->_hintImage->GetTransform()->LocalScale().x, 0.9f, 0.01f);
    EXPECT_LT(HandPos().x, a->Position().x + 100.0f) << "the move starts after the press";
    Seconds(1.5f);
    EXPECT_NEAR(HandPos().x, b->Position().x, 1.0f);
    Seconds(0.6f);
    EXPECT_TRUE(hand->IsBusy());
    Seconds(0.15f);
    EXPECT_FALSE(hand->IsBusy());
    EXPECT_FALSE(hand->_hintImage->Enabled());
}

// The hide takes only the picture: the sequence runs on unseen and a new one waits for its end.
TEST_F(HintTest, HideKeepsTheSequence)
{
    hand->ShowHint(a, b, 0.35f, 1.5f);
    Seconds(1.0f);
    hand->HideHint();
    EXPECT_FALSE(hand->_hintImage->Enabled());
    EXPECT_TRUE(hand->IsBusy());
    hand->ShowHintInOnePoinWitoutMoving(b->Position());
    EXPECT_NE(HandPos(), b->Position());
    Seconds(2.0f);
    EXPECT_FALSE(hand->IsBusy());
    EXPECT_NEAR(HandPos().x, b->Position().x, 1.0f);
}

// The other shapes by time: zig-zag legs of a third of the move, two points with a jump, one point.
TEST_F(HintTest, OtherShapes)
{
    auto* c = Rect("C", canvas, {0, 300});
    hand->ShowHintZigZag(a, b, c, a, 0.35f, 1.5f);
    Seconds(0.7f + 0.5f);
    EXPECT_NEAR(HandPos().x, b->Position().x, 1.0f) << "the first leg takes 0.5 s";
    Seconds(0.5f);
    EXPECT_NEAR(HandPos().y, c->Position().y, 1.0f);
    Seconds(0.5f + 0.75f);
    EXPECT_FALSE(hand->IsBusy());

    hand->ShowHintInTwoPoinWitoutMoving(a->Position(), b->Position());
    Seconds(1.35f);
    EXPECT_EQ(HandPos(), a->Position());
    Seconds(0.1f);
    EXPECT_EQ(HandPos(), b->Position()) << "the jump after four steps of 0.35 s";
    Seconds(1.4f);
    EXPECT_FALSE(hand->IsBusy());

    hand->ShowHintInOnePoinWitoutMoving(b->Position());
    EXPECT_EQ(HandPos(), b->Position());
    Seconds(1.45f);
    EXPECT_FALSE(hand->IsBusy());
}

// The path: from the vertex of the closest time on; a start near the end follows only the last.
TEST_F(HintTest, PathStartIndex)
{
    auto* path = engine::SceneObject::Create("Path")->AddComponent<engine::BezierPath>();
    path->_points = {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {300, 0, 0}, {400, 0, 0}}; // a polyline of 5
    ASSERT_EQ(path->VertexCount(), 5);
    EXPECT_FLOAT_EQ(path->GetClosestTimeOnPath({210, 50, 0}), 210.0f / 400.0f);
    auto points = HintController::PathPoints({210, 50, 0}, *path);
    ASSERT_EQ(points.size(), 3u); // floor(0.525 × 4) = 2: vertices 2, 3, 4
    EXPECT_EQ(points[0], engine::Vector3(200, 0, 0));
    EXPECT_EQ(HintController::PathPoints({390, 0, 0}, *path).size(), 2u);
    // A cubic segment is sampled at its resolution.
    path->_points = {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}};
    path->_resolution = 8;
    EXPECT_EQ(path->VertexCount(), 9);
    EXPECT_EQ(path->GetPoint(8), engine::Vector3(100, 0, 0));
    // The hand follows the points over the duration.
    auto* from = Rect("From", canvas, {0, 0});
    from->SetPosition({0, 0, 0});
    hand->ShowHintInPath(from, path, 1.0f);
    Seconds(0.7f + 1.0f);
    EXPECT_NEAR(HandPos().x, 100.0f, 1.0f);
}

// The chooser: a random piece not installed and a random slot of it; all installed stops it
// and hides the hand; the move repeats every 8 s for the same pair.
TEST_F(HintTest, ManagerChooses)
{
    auto* manager = engine::SceneObject::Create("Manager")->AddComponent<HintManager>();
    manager->_hintObj = hand;
    std::vector<engine::Ref<engine::SceneObject>> items;
    std::vector<DraggableElement*> elements;
    for (int i = 0; i < 3; ++i) {
        auto* o = Rect("Item" + std::to_string(i), canvas, {float(-300 + 300 * i), -300})->GetSceneObject();
        auto* e = o->AddComponent<DraggableElement>();
        e->slotObjects = {a->GetSceneObject(), b->GetSceneObject()};
        items.push_back(o);
        elements.push_back(e);
    }
    elements[0]->SetAsInstalled();
    std::set<std::string> froms, tos;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        engine::Random::InitState(seed);
        manager->ChooseToShowHint(items);
        froms.insert(manager->From()->GetSceneObject()->Name());
        tos.insert(manager->To()->GetSceneObject()->Name());
    }
    EXPECT_EQ(froms, (std::set<std::string>{"Item1", "Item2"}));
    EXPECT_EQ(tos, (std::set<std::string>{"A", "B"}));
    EXPECT_TRUE(log->Contains(manager->From()->GetSceneObject()->Name() + " to:" + manager->To()->GetSceneObject()->Name()));
    EXPECT_TRUE(manager->Running());
    Seconds(7.9f);
    EXPECT_FALSE(hand->IsBusy());
    Seconds(0.2f);
    EXPECT_TRUE(hand->IsBusy());
    EXPECT_TRUE(hand->GetSceneObject()->ActiveSelf());
    // A piece without slots is left out, said once.
    elements[1]->slotObjects.clear();
    manager->ChooseToShowHint(items);
    EXPECT_EQ(manager->From(), elements[2]->GetTransform());
    EXPECT_TRUE(log->Contains("Item1 has no slot"));
    for (auto* e : elements) e->SetAsInstalled();
    manager->ChooseToShowHint(items);
    EXPECT_FALSE(manager->Running());
    EXPECT_FALSE(hand->GetSceneObject()->ActiveSelf());
}

// The trigger: a hint 8 s after the last reset and every 9.85 s after; a reset at 7.9 s puts it
// 8 s later; a touch hides a hand on the way; without directions an error and no hint.
TEST_F(HintTest, TriggerTimer)
{
    auto* trigger = engine::SceneObject::Create("Trigger")->AddComponent<HintTrigger>();
    trigger->_hintObj = hand;
    int asked = 0;
    trigger->GetHintDicrectionsDelegate = [&] {
        ++asked;
        return HintTrigger::Directions{a, b};
    };
    trigger->ResetTimer();
    Seconds(7.9f);
    trigger->ResetTimer();
    Seconds(7.9f);
    EXPECT_EQ(asked, 0);
    Seconds(0.15f);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(hand->IsBusy());
    Seconds(9.85f);
    EXPECT_EQ(asked, 2);
    // A touch while the hand moves hides it; the sequence ends 2.9 s after it began.
    engine::InputSimulator::TouchDown(0, {800, 500});
    Step();
    engine::InputSimulator::TouchUp(0);
    EXPECT_FALSE(hand->_hintImage->Enabled());
    EXPECT_TRUE(hand->IsBusy());
    Seconds(3.0f);
    EXPECT_FALSE(hand->IsBusy());
    // A none in the pair gives no hint; no function is an error.
    trigger->GetHintDicrectionsDelegate = [] { return HintTrigger::Directions{nullptr, nullptr}; };
    trigger->ShowHint();
    EXPECT_FALSE(hand->IsBusy());
    trigger->GetHintDicrectionsDelegate = nullptr;
    trigger->ShowHint();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "GetHintDicrectionsDelegate is null"));
    // Made inactive, the trigger's timer stops.
    trigger->GetHintDicrectionsDelegate = [&] {
        ++asked;
        return HintTrigger::Directions{a, b};
    };
    trigger->ResetTimer();
    trigger->GetSceneObject()->SetActive(false);
    const int before = asked;
    Seconds(10.0f);
    EXPECT_EQ(asked, before);
}

// The shelves form: a touch on the hand on its way hides it and starts the idle time over, so
// the next hint is 8 s after the touch.
TEST_F(HintTest, TheShelvesTriggerRestartsOnATouchOfTheBusyHand)
{
    auto* trigger = engine::SceneObject::Create("Trigger")->AddComponent<HintTrigger>();
    trigger->_hintObj = hand;
    trigger->touchRestartsTimer = true;
    int asked = 0;
    trigger->GetHintDicrectionsDelegate = [&] {
        ++asked;
        return HintTrigger::Directions{a, b};
    };
    trigger->ResetTimer();
    Seconds(8.05f);
    EXPECT_EQ(asked, 1);
    Seconds(0.5f);
    ASSERT_TRUE(hand->IsBusy());
    engine::InputSimulator::TouchDown(0, {800, 500});
    Step();
    engine::InputSimulator::TouchUp(0);
    EXPECT_FALSE(hand->_hintImage->Enabled());
    Seconds(7.8f);
    EXPECT_EQ(asked, 1) << "the idle time began again at the touch";
    Seconds(0.3f);
    EXPECT_EQ(asked, 2);
}

// The kit's test scene: the chooser picks at the start and again after an install; its lines.
TEST_F(HintTest, ExampleScene)
{
    auto* obj = Rect("Example", canvas, {0, 0}, {1600, 1000})->GetSceneObject();
    obj->SetActive(false);
    auto* example = obj->AddComponent<ExampleGame2DragAndDrop>();
    auto* manager = engine::SceneObject::Create("Manager")->AddComponent<HintManager>();
    manager->_hintObj = hand;
    example->hintManager = manager;
    example->_camera = camera;
    example->slots = {a->GetSceneObject(), b->GetSceneObject()};
    auto* p = Rect("Ball", obj->GetTransform(), {0, -300}, {80, 80})->GetSceneObject();
    p->AddComponent<engine::Image>();
    p->AddComponent<DraggableElement>()->slotObjects = {a->GetSceneObject()};
    example->items = {p};
    obj->SetActive(true);
    Step();
    EXPECT_TRUE(manager->Running());
    EXPECT_TRUE(log->Contains("Ball to:A"));
    auto down = Pointer({p->GetTransform()->Position().x, p->GetTransform()->Position().y}, p);
    example->OnPointerDown(down);
    example->autoInstallWhenDragging = false;
    auto drag = Pointer({a->Position().x, a->Position().y}, p);
    example->OnDrag(drag);
    example->OnPointerUp(drag);
    EXPECT_TRUE(log->Contains("SOME CUSTOM ACTION WHEN ELEMENT PRESSED: Ball"));
    EXPECT_TRUE(log->Contains("SOME CUSTOM ACTION WHEN ELEMENT RELEASED: Ball"));
    EXPECT_TRUE(log->Contains("SOME CUSTOM ACTION WHEN ELEMENT INSTALLED: Ball to A"));
    EXPECT_FALSE(manager->Running()) << "nothing is left to show";
}

} // namespace
} // namespace GameContents::ColorSortKit::test
