// The idle hint timers and their hands: 8 s plus a frame, the re-arm from the callback, a
// restart from 8 s, the tap in place of the drag form, a stop while a hand is shown, the hand
// that rides on an object, and the hands' failures.
#include "GameContents/kits/counting_kit/tests/KitTest.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::CountingKit::test {
namespace {

class HintTest : public CountingKitTest {
protected:
    // A timer of type T on its own "Hints" object with a hand template carrying H.
    template <class T, class H>
    T* MakeTimer()
    {
        return HintWithHand<T, H>(engine::SceneObject::Create("Hints"));
    }
    // The hands shown now (the template is inactive and does not count).
    static int Hands(engine::Component* timer) { return timer->GetTransform()->ChildCount(); }
};

// Armed and left alone, the hand shows one frame after the 8 s have run out, once per arming.
TEST_F(HintTest, HandShowsAfterEightSecondsAndAFrame)
{
    auto* timer = MakeTimer<HintTapController, HintTap>();
    int calls = 0;
    timer->StartHint({10, 20, 0}, [&] { ++calls; });
    Step(480);
    EXPECT_EQ(Hands(timer), 0);
    Step(2);
    ASSERT_EQ(Hands(timer), 1);
    EXPECT_EQ(timer->GetTransform()->GetChild(0)->Position(), engine::Vector3(10, 20, 0));
    EXPECT_FALSE(timer->timerIsRunning);
    Step(Frames(0.2f) + 2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Hands(timer), 0);
    Step(600);
    EXPECT_EQ(calls, 1);
}

// The tapping hand presses and releases as often as its timer says (the drawing books' hand
// twice), then fades once and calls back once.
TEST_F(HintTest, TheTapHandTapsAsOftenAsItsTimerSays)
{
    for (int taps : {1, 2}) {
        SCOPED_TRACE(taps);
        log->Clear();
        auto* timer = MakeTimer<HintTapController, HintTap>();
        timer->taps = taps;
        auto* hand = timer->hintBlueprints->GetComponent<HintTap>();
        hand->tapAnimation = "tap";
        hand->releaseAnimation = "release";
        int calls = 0;
        timer->StartHint({}, [&] { ++calls; });
        Step(482 + Frames(0.2f) + 2);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(log->Count("has no animation \"tap\""), taps);
        EXPECT_EQ(log->Count("has no animation \"release\""), taps);
        engine::Object::DestroyImmediate(timer->GetSceneObject());
    }
}

// A callback that re-arms shows the next hand 8 s after the previous one has gone.
TEST_F(HintTest, CallbackReArms)
{
    auto* timer = MakeTimer<HintTapController, HintTap>();
    std::vector<int> shown;
    std::function<void()> again = [&] { timer->StartHint({}, again); };
    timer->StartHint({}, again);
    for (int i = 0; i < 1200; ++i) {
        bool before = Hands(timer) > 0;
        Step();
        if (!before && Hands(timer) > 0) shown.push_back(engine::Time::FrameCount());
    }
    ASSERT_GE(shown.size(), 2u);
    // 8 s of countdown plus a frame, and the 0.2 s fade of the hand before it.
    EXPECT_NEAR(shown[1] - shown[0], 481 + Frames(0.2f), 3);
}

// The cooking form takes its two points from the scene when it is armed: a point that moves
// afterwards does not move the hand; without its points it is not armed.
TEST_F(HintTest, TheCookingFormReadsItsPointsWhenArmed)
{
    auto* timer = MakeTimer<HintDragController, HintDrag>();
    auto* a = engine::SceneObject::Create("PointA")->GetTransform();
    auto* b = engine::SceneObject::Create("PointB")->GetTransform();
    a->SetPosition({30, 40, 0});
    b->SetPosition({300, 400, 0});
    timer->StartHint([] {});
    EXPECT_FALSE(timer->timerIsRunning);
    EXPECT_EQ(log->Count("no pointA or pointB"), 1);
    timer->pointA = a;
    timer->pointB = b;
    int calls = 0;
    timer->StartHint([&] { ++calls; });
    EXPECT_TRUE(timer->timerIsRunning);
    a->SetPosition({900, 900, 0});
    ASSERT_TRUE(StepUntil([&] { return Hands(timer) == 1; }, 600));
    const engine::Vector3 at = timer->GetTransform()->GetChild(0)->Position();
    // Setting off from where pointA stood when armed (its glide to pointB has begun).
    EXPECT_LT((at - engine::Vector3(30, 40, 0)).Magnitude(), 40.0f);
    EXPECT_GT((at - engine::Vector3(900, 900, 0)).Magnitude(), 800.0f);
    EXPECT_EQ(timer->to, engine::Vector3(300, 400, 0));
    ASSERT_TRUE(StepUntil([&] { return calls == 1; }, 300));
}

// Arming again, or after a stop, counts down from 8 s; only one hand shows.
TEST_F(HintTest, RestartCountsFromEight)
{
    auto* timer = MakeTimer<HintDragController, HintDrag>();
    timer->StartHint({}, {}, {});
    Step(300);
    timer->StopHint();
    Step(300);
    EXPECT_EQ(Hands(timer), 0);
    timer->StartHint({}, {}, {});
    Step(300);
    timer->StartHint({5, 5, 0}, {5, 5, 0}, {});
    Step(470);
    EXPECT_EQ(Hands(timer), 0);
    Step(12);
    EXPECT_EQ(Hands(timer), 1);
}

// A reset sets the countdown back to 8 s; in the form that only resets it, a stopped timer
// stays stopped. Every start clears the exit mark.
TEST_F(HintTest, AResetRestartsTheCountdownOnlyWhereItsFormSays)
{
    struct Case {
        const char* name;
        bool restarts;
    };
    for (const Case c : {Case{"running form", true}, Case{"resetting form", false}}) {
        SCOPED_TRACE(c.name);
        auto* timer = MakeTimer<HintDragController, HintDrag>();
        timer->resetRestarts = c.restarts;
        timer->exitCotask = true;
        timer->StartHint({}, {}, {});
        EXPECT_FALSE(timer->exitCotask);
        Step(300);
        timer->StopHint();
        timer->ResetHint();
        EXPECT_FLOAT_EQ(timer->timeRemaining, HintTimer::kIdleSeconds);
        EXPECT_EQ(timer->timerIsRunning, c.restarts);
        Step(482);
        EXPECT_EQ(Hands(timer), c.restarts ? 1 : 0);
        engine::Object::Destroy(timer->GetSceneObject());
        Step();
    }
}

// The drag form with from = to presses, stays in place for the 1 s move, releases and fades;
// a stop while it is shown lets it finish and call back.
TEST_F(HintTest, DragInPlaceAndStopWhileShown)
{
    auto* timer = MakeTimer<HintDragController, HintDrag>();
    int calls = 0;
    timer->StartHint({40, 40, 0}, {40, 40, 0}, [&] { ++calls; });
    Step(482);
    ASSERT_EQ(Hands(timer), 1);
    timer->StopHint();
    auto* hand = timer->GetTransform()->GetChild(0);
    Step(30);
    EXPECT_EQ(hand->Position(), engine::Vector3(40, 40, 0));
    Step(Frames(1.2f));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Hands(timer), 0);
}

// The drag hand moves from the card to the slot in 1 s.
TEST_F(HintTest, DragHandMovesToTheEnd)
{
    auto* timer = MakeTimer<HintDragController, HintDrag>();
    timer->StartHint({0, 0, 0}, {100, 50, 0}, {});
    Step(482);
    auto* hand = timer->GetTransform()->GetChild(0);
    Step(Frames(1) + 1);
    EXPECT_EQ(hand->Position(), engine::Vector3(100, 50, 0));
}

// Without a callback the hand still goes; without a template no hand shows and a line says so.
TEST_F(HintTest, MissingCallbackOrTemplate)
{
    auto* timer = MakeTimer<HintTapController, HintTap>();
    timer->StartHint({}, nullptr);
    Step(482 + Frames(0.2f) + 2);
    EXPECT_EQ(Hands(timer), 0);

    auto* bare = engine::SceneObject::Create("Bare")->AddComponent<HintTapController>();
    bare->StartHint({}, [] {});
    Step(482);
    EXPECT_EQ(Hands(bare), 0);
    EXPECT_EQ(log->Count("has no hand template"), 1);
}

// A tapping hand of two taps presses and releases twice before it fades and calls back.
TEST_F(HintTest, ATwoTapHandTapsTwiceThenCallsBack)
{
    for (int taps : {1, 2}) {
        SCOPED_TRACE(taps);
        auto* timer = MakeTimer<HintTapController, HintTap>();
        timer->hintBlueprints->GetComponent<HintTap>()->taps = taps;
        timer->hintBlueprints->GetComponent<HintTap>()->tapAnimation = "tap" + std::to_string(taps);
        int calls = 0;
        timer->StartHint({0, 0, 0}, [&] { ++calls; });
        Step(482 + Frames(0.3f));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(log->Count("has no animation \"tap" + std::to_string(taps) + "\""), taps);
    }
}

// Armed on an object, the hand is made under it in the template's own placement and rides along.
TEST_F(HintTest, AHandArmedOnAnObjectRidesOnIt)
{
    auto* timer = MakeTimer<HintTapController, HintTap>();
    timer->hintBlueprints->GetTransform()->SetLocalPosition({5, -7, 0});
    auto* carrier = engine::SceneObject::Create("Carrier");
    carrier->GetTransform()->SetPosition({100, 200, 0});
    timer->StartHint(carrier, [] {});
    Step(482);
    ASSERT_EQ(carrier->GetTransform()->ChildCount(), 1);
    auto* hand = carrier->GetTransform()->GetChild(0);
    EXPECT_EQ(hand->LocalPosition(), engine::Vector3(5, -7, 0));
    carrier->GetTransform()->SetPosition({300, 200, 0});
    EXPECT_EQ(hand->Position(), engine::Vector3(305, 193, 0));
    // Armed at a point again, it is the point form once more.
    Step(Frames(0.3f));
    timer->StartHint({10, 20, 0}, [] {});
    Step(482);
    ASSERT_EQ(Hands(timer), 1);
    EXPECT_EQ(timer->GetTransform()->GetChild(0)->Position(), engine::Vector3(10, 20, 0));
}

// The repeating form: the hand comes back every 8 s and a frame while the countdown runs; a
// stop ends the comebacks, a reset starts them again from 8 s.
TEST_F(HintTest, TheRepeatingFormShowsAgainEveryEightSecondsUntilStopped)
{
    auto* timer = MakeTimer<HintTapController, HintTap>();
    timer->repeat = true;
    std::vector<int> shown;
    const int start = engine::Time::FrameCount();
    timer->StartHint({10, 20, 0}, {300, 300, 0}, [&] { shown.push_back(engine::Time::FrameCount() - start); });
    int made = 0;
    for (int frame = 0; frame < 3 * 482 + 20; ++frame) {
        const int before = Hands(timer);
        Step();
        if (Hands(timer) > before) {
            ++made;
            EXPECT_EQ(timer->GetTransform()->GetChild(timer->GetTransform()->ChildCount() - 1)->Position(),
                      engine::Vector3(10, 20, 0))
                << "at the first point; the second is only kept";
        }
    }
    EXPECT_EQ(made, 3);
    EXPECT_TRUE(timer->timerIsRunning);
    EXPECT_EQ(timer->to, engine::Vector3(300, 300, 0));
    timer->StopHint();
    Step(1000);
    EXPECT_EQ(made, 3);
    EXPECT_EQ(shown.size(), 3u) << "each hand still calls back";
    EXPECT_EQ(Hands(timer), 0);
    timer->ResetHint();
    Step(470);
    EXPECT_EQ(Hands(timer), 0);
    Step(12);
    EXPECT_EQ(Hands(timer), 1) << "the reset counts from 8 s with the target it had";
}

// Armed on a transform, the hand shows where the transform stands when the countdown runs out,
// under the timer (it does not ride along), and again at its new place the next time.
TEST_F(HintTest, AHandArmedOnATransformShowsWhereItStandsThen)
{
    auto* timer = MakeTimer<HintTapController, HintTap>();
    timer->repeat = true;
    auto* target = engine::SceneObject::Create("Card")->GetTransform();
    target->SetPosition({50, 60, 0});
    timer->StartHintTap(target, [] {});
    Step(200);
    target->SetPosition({400, 80, 0});
    Step(282);
    ASSERT_EQ(Hands(timer), 1);
    auto* hand = timer->GetTransform()->GetChild(0);
    EXPECT_EQ(hand->Position(), engine::Vector3(400, 80, 0));
    target->SetPosition({700, 90, 0});
    EXPECT_EQ(hand->Position(), engine::Vector3(400, 80, 0)) << "read at show, not followed";
    Step(Frames(0.3f));
    ASSERT_EQ(Hands(timer), 0);
    Step(481 - Frames(0.3f));
    ASSERT_EQ(Hands(timer), 1) << "8 s and a frame after the first";
    EXPECT_EQ(timer->GetTransform()->GetChild(0)->Position(), engine::Vector3(700, 90, 0));
    // Armed at a point again, the transform is forgotten.
    Step(Frames(0.3f));
    timer->StartHint({1, 2, 0}, [] {});
    Step(482);
    ASSERT_EQ(Hands(timer), 1);
    EXPECT_EQ(timer->GetTransform()->GetChild(0)->Position(), engine::Vector3(1, 2, 0));
}

// Moves a rectangle into a row's front in its Update, which runs before the hint's: the row's
// layout is stale until the canvases are brought up to date.
class RowInserter : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> row;
    bool armed = false;
    template <class V>
    void Fields(V&)
    {
    }

protected:
    void Update() override
    {
        if (!armed || !row) return;
        armed = false;
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Newcomer", row.Get());
        static_cast<engine::RectTransform*>(obj->GetTransform())->SetSizeDelta({100, 100});
        obj->GetTransform()->SetSiblingIndex(0);
    }
};

// The cooking form's three ways of reading its points: when armed, when the hand shows, and
// when it shows after a layout refresh (the hand then keeps its template's local placement).
TEST_F(HintTest, TheCookingFormsReadTheirPointsWhenTheirFormSays)
{
    struct Case {
        HintPointsRead form;
        bool followsMovedPoint;
        bool seesFreshLayout;
    };
    for (const Case c : {Case{HintPointsRead::AtStart, false, false}, Case{HintPointsRead::AtShow, true, false},
                         Case{HintPointsRead::AfterLayoutRefresh, true, true}}) {
        SCOPED_TRACE(int(c.form));
        MakeCanvas();
        auto* inserter = engine::SceneObject::Create("Inserter")->AddComponent<RowInserter>();
        auto* timer = MakeTimer<HintDragController, HintDrag>();
        timer->pointsRead = c.form;
        timer->hintBlueprints->GetTransform()->SetLocalScale({2, 2, 2});
        timer->GetTransform()->SetLocalScale({0.5f, 0.5f, 0.5f});
        auto* row = Rect("Row", canvas, {0, 0}, {600, 100});
        auto* group = row->GetSceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
        group->SetSpacing(10);
        Rect("First", row, {0, 0});
        auto* a = Rect("PointA", row, {0, 0});
        auto* b = engine::SceneObject::Create("PointB")->GetTransform();
        b->SetPosition({300, 400, 0});
        inserter->row = row;
        Step();
        const engine::Vector3 armedAt = a->Position();
        timer->pointA = a;
        timer->pointB = b;
        timer->StartHint([] {});
        b->SetPosition({-300, 200, 0});
        Step(100);
        const engine::Vector3 laidOut = a->Position();
        ASSERT_EQ(laidOut, armedAt) << "the row has not changed yet";
        // A new first rectangle in the row, in the very frame the hand shows.
        timer->SetTimer(0);
        inserter->armed = true;
        Step();
        ASSERT_EQ(Hands(timer), 1);
        const engine::Vector3 fresh = a->Position();
        ASSERT_NE(fresh, laidOut) << "the row laid the point out anew by the frame's end";
        auto* hand = timer->GetTransform()->GetChild(0);
        EXPECT_EQ(timer->to, c.followsMovedPoint ? engine::Vector3(-300, 200, 0) : engine::Vector3(300, 400, 0));
        // Made on its start a frame ago: its glide has only just begun.
        const engine::Vector3 expected = c.seesFreshLayout ? fresh : laidOut;
        EXPECT_EQ(timer->from, expected);
        EXPECT_LT((hand->Position() - expected).Magnitude(), 60.0f);
        if (c.form == HintPointsRead::AfterLayoutRefresh) {
            EXPECT_EQ(hand->LocalScale(), engine::Vector3(2, 2, 2)) << "the template's local placement kept";
        }
        engine::Object::DestroyImmediate(timer->GetSceneObject());
        engine::Object::DestroyImmediate(inserter->GetSceneObject());
        engine::Object::DestroyImmediate(canvas->GetSceneObject());
        engine::Object::DestroyImmediate(engine::SceneObject::Find("EventSystem"));
        engine::Object::DestroyImmediate(b->GetSceneObject());
    }
}

// A countdown set by the game: the hand shows when it has run down, not after 8 s; arming
// again with explicit points reads no scene points at show.
TEST_F(HintTest, SetTimerShortensTheWait)
{
    auto* timer = MakeTimer<HintDragController, HintDrag>();
    timer->pointsRead = HintPointsRead::AtShow;
    auto* a = engine::SceneObject::Create("PointA")->GetTransform();
    auto* b = engine::SceneObject::Create("PointB")->GetTransform();
    timer->pointA = a;
    timer->pointB = b;
    timer->StartHint([] {});
    timer->SetTimer(1.0f);
    Step(Frames(1.0f) - 1);
    EXPECT_EQ(Hands(timer), 0);
    EXPECT_TRUE(StepUntil([&] { return Hands(timer) == 1; }, 4)) << "a second and a frame or two";
    Step(Frames(2.0f));
    a->SetPosition({70, 80, 0});
    timer->StartHint({5, 6, 0}, {7, 8, 0}, [] {});
    timer->SetTimer(0);
    Step();
    ASSERT_EQ(Hands(timer), 1);
    EXPECT_EQ(timer->to, engine::Vector3(7, 8, 0));
    EXPECT_EQ(timer->from, engine::Vector3(5, 6, 0)) << "not pointA's position at show";
}

// The sled's form: armed on two transforms, the hand starts where the first stands and goes to
// where the second stands when it is made; a transform gone by then leaves the point it had when
// armed. With its setting on, the controller goes on top of its siblings before each hand.
TEST_F(HintTest, ArmedOnTwoTransformsTheHandReadsThemWhenMade)
{
    auto* timer = MakeTimer<HintDragController, HintDrag>();
    timer->toLastSibling = true;
    auto* parent = engine::SceneObject::Create("Screen")->GetTransform();
    timer->GetTransform()->SetParent(parent, false);
    auto* sibling = engine::SceneObject::Create("Stage", parent)->GetTransform();
    auto* item = engine::SceneObject::Create("Item")->GetTransform();
    auto* slot = engine::SceneObject::Create("Slot")->GetTransform();
    item->SetPosition({10, 10, 0});
    slot->SetPosition({20, 20, 0});
    int calls = 0;
    timer->StartHint(item, slot, [&] { ++calls; });
    ASSERT_EQ(timer->GetTransform()->GetSiblingIndex(), 0);
    Step(100);
    item->SetPosition({30, 40, 0});
    slot->SetPosition({200, 100, 0});
    Step(382);
    ASSERT_EQ(Hands(timer), 1);
    EXPECT_EQ(timer->GetTransform()->GetSiblingIndex(), 1) << "moved above the stage first";
    EXPECT_EQ(sibling->GetSiblingIndex(), 0);
    auto* hand = timer->GetTransform()->GetChild(0);
    EXPECT_EQ(timer->from, engine::Vector3(30, 40, 0)) << "made where the item stood then";
    Step(Frames(1) + 1);
    EXPECT_EQ(hand->Position(), engine::Vector3(200, 100, 0)) << "to where the slot stood when the hand was made";
    Step(Frames(0.2f) + 2);
    EXPECT_EQ(calls, 1);

    // A slot destroyed before the hand is made: the hand goes to where it stood when armed.
    timer->StartHint(item, slot, [] {});
    engine::Object::DestroyImmediate(slot->GetSceneObject());
    Step(482);
    ASSERT_EQ(Hands(timer), 1);
    EXPECT_EQ(timer->to, engine::Vector3(200, 100, 0));
    Step(Frames(1.2f) + 2);

    // Without the setting the controller keeps its place; armed at points, no transform is read.
    sibling->SetAsLastSibling();
    timer->toLastSibling = false;
    timer->StartHint(item, nullptr, [] {});
    timer->StartHint({1, 2, 0}, {3, 4, 0}, [] {});
    item->SetPosition({9, 9, 0});
    Step(482);
    ASSERT_EQ(Hands(timer), 1);
    EXPECT_EQ(timer->GetTransform()->GetSiblingIndex(), 0);
    EXPECT_EQ(timer->from, engine::Vector3(1, 2, 0));
    EXPECT_EQ(timer->to, engine::Vector3(3, 4, 0));
}

} // namespace
} // namespace GameContents::CountingKit::test
