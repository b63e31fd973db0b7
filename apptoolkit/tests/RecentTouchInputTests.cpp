/*
 * Sends simulated fingers and a mouse through an event system to two squares on a canvas, and
 * checks which square hears which pointer event. The rule under test is that the newest finger
 * drives the interface: its landing ends the press or drag of the finger before it, unless a flag
 * or a listed collider prevents the takeover. Tests queue input with InputSimulator, call Frame()
 * to deliver it and compare the recorded events. Both squares write to one list, so the order
 * between objects is checked as well as the order within one.
 */
#include "apptoolkit/input/RecentTouchOnlyInput.h"
#include "apptoolkit/input/RecentTouchOnlyInputModule.h"
#include "apptoolkit/input/RecentTouchWithExceptions.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace uikit_test {
namespace {

using engine::InputSimulator;
using engine::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes every pointer event it receives as "<object>:<event>".
class Recorder : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IDeselectHandler {
public:
    // Not owned: points at the fixture's list and must be set before the first event arrives,
    // because Add() uses it unchecked.
    std::vector<std::string>* events = nullptr;
    // Overwritten by each click, so after a double tap it holds the count of the second one.
    int lastClickCount = 0;

    void OnPointerDown(engine::PointerEventData&) override { Add("Down"); }
    void OnPointerUp(engine::PointerEventData&) override { Add("Up"); }
    void OnPointerClick(engine::PointerEventData& e) override
    {
        lastClickCount = e.clickCount;
        Add("Click");
    }
    void OnBeginDrag(engine::PointerEventData&) override { Add("BeginDrag"); }
    void OnDrag(engine::PointerEventData&) override { Add("Drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Add("EndDrag"); }
    void OnDeselect(engine::BaseEventData&) override { Add("Deselect"); }

private:
    void Add(const char* what) { events->push_back(GetSceneObject()->Name() + ":" + what); }
};

// TInput is the input component under test, which lets the same scene serve the plain input and
// the one with exceptions. The two recorders, the input and the module are plain pointers to
// components of scene objects; the fixture does not own them.
template <class TInput>
class RecentTouchFixture : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::Input::SetMultiTouchEnabled(true);
        auto* es = engine::SceneObject::Create("EventSystem");
        es->AddComponent<engine::EventSystem>();
        // The input is placed on the module's own object, ahead of it. TouchLookupAndModuleWiring
        // checks that the module found this very component.
        input = es->AddComponent<TInput>();
        module = es->AddComponent<PelloMi::RecentTouchOnlyInputModule>();

        auto* canvas = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        target = MakeButton(canvas, "Target", -400);
        other = MakeButton(canvas, "Other", 400);
        Step(1);
    }
    // Builds a 400 x 400 square at x pixels from the middle of the canvas. The Image gives the
    // raycaster something to hit and the Recorder logs what arrives. With x = -400 the centre is
    // at 960 - 400 = 560, so "Target" spans 360 to 760 across and 340 to 740 in height.
    Recorder* MakeButton(engine::SceneObject* canvas, const char* name, float x)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, canvas->GetTransform());
        auto* rect = static_cast<engine::RectTransform*>(obj->GetTransform());
        rect->SetSizeDelta({400, 400});
        rect->SetAnchoredPosition({x, 0});
        obj->AddComponent<engine::Image>();
        auto* recorder = obj->AddComponent<Recorder>();
        recorder->events = &events;
        return recorder;
    }
    // One call is one frame of input: the simulator moves on first, then the engine steps and
    // handles it. Actions queued before the same call land in the same frame, which
    // TwoFingersInOneFrameTheFirstWins relies on.
    void Frame()
    {
        InputSimulator::NextFrame();
        Step(1);
    }

    // Screen points: the canvas fills the 1920 x 1080 screen.
    const Vector2 onTarget{560, 540};
    // The centre of "Other": 960 + 400 = 1360.
    const Vector2 onOther{1360, 540};
    // Misses both squares, since y = 100 lies outside their range of 340 to 740.
    const Vector2 onNothing{960, 100};
    TInput* input = nullptr;
    PelloMi::RecentTouchOnlyInputModule* module = nullptr;
    Recorder* target = nullptr;
    Recorder* other = nullptr;
    std::vector<std::string> events;
};

using RecentTouchTest = RecentTouchFixture<PelloMi::RecentTouchOnlyInput>;

// The first move yields BeginDrag and Drag in one frame, later moves only Drag. When finger 1
// lands, the old target is closed down completely before the new one gets its Down, and it gets no
// Click because the press was interrupted, not finished.
TEST_F(RecentTouchTest, SecondFingerInterruptsADragWithoutAClick)
{
    InputSimulator::TouchDown(0, onTarget);
    Frame();
    InputSimulator::TouchMove(0, onTarget + Vector2{40, 0});
    Frame();
    InputSimulator::TouchMove(0, onTarget + Vector2{80, 0});
    Frame();
    EXPECT_THAT(events, ElementsAre("Target:Down", "Target:BeginDrag", "Target:Drag", "Target:Drag"));

    events.clear();
    InputSimulator::TouchDown(1, onOther);
    Frame();
    EXPECT_THAT(events, ElementsAre("Target:EndDrag", "Target:Up", "Target:Deselect", "Other:Down"));
    EXPECT_EQ(input->MostRecentTouchFingerId(), 1);

    events.clear();
    // Finger 0 is still on the screen but has lost control: neither its move nor its lift may
    // reach a square. Finger 1 then finishes as an ordinary click.
    InputSimulator::TouchMove(0, onTarget + Vector2{120, 0});
    Frame();
    InputSimulator::TouchUp(0);
    Frame();
    EXPECT_THAT(events, IsEmpty());
    InputSimulator::TouchUp(1);
    Frame();
    EXPECT_THAT(events, ElementsAre("Other:Up", "Other:Click"));
}

TEST_F(RecentTouchTest, FlagKeepsTheDragWhenTheSecondFingerLandsOnNothing)
{
    // With this flag set, a new finger takes over only if it lands on something interactable. A
    // landing on empty canvas leaves finger 0 as the most recent, so its drag goes on without
    // EndDrag or Up.
    input->_cancelTouchIfNextInteractable = true;
    InputSimulator::TouchDown(0, onTarget);
    Frame();
    InputSimulator::TouchMove(0, onTarget + Vector2{40, 0});
    Frame();
    events.clear();
    InputSimulator::TouchDown(1, onNothing);
    Frame();
    InputSimulator::TouchMove(0, onTarget + Vector2{80, 0});
    Frame();
    EXPECT_THAT(events, ElementsAre("Target:Drag"));
    EXPECT_EQ(input->MostRecentTouchFingerId(), 0);

    // An interactable landing still takes over.
    events.clear();
    InputSimulator::TouchDown(2, onOther);
    Frame();
    EXPECT_THAT(events, ElementsAre("Target:EndDrag", "Target:Up", "Target:Deselect", "Other:Down"));
}

// Both touches begin in the same frame, and the one queued first is taken; "Target" hears nothing
// at all. Finger 3 also differs from the starting id of -1 and from the empty record's id of 0, so
// a touch that was never recorded can't pass.
TEST_F(RecentTouchTest, TwoFingersInOneFrameTheFirstWins)
{
    InputSimulator::TouchDown(3, onOther);
    InputSimulator::TouchDown(4, onTarget);
    Frame();
    EXPECT_EQ(input->MostRecentTouchFingerId(), 3);
    EXPECT_THAT(events, ElementsAre("Other:Down"));
}

// Control does not fall back to an older finger. Once finger 1 lifts, finger 0 stays silent until
// it has left the screen, and the recorded id remains 1, so that id alone does not show that a
// finger is down.
TEST_F(RecentTouchTest, RemainingFingerIsSilentAfterTheMostRecentLifts)
{
    InputSimulator::TouchDown(0, onTarget);
    Frame();
    InputSimulator::TouchDown(1, onOther);
    Frame();
    InputSimulator::TouchUp(1);
    Frame();
    events.clear();
    InputSimulator::TouchMove(0, onTarget + Vector2{60, 0});
    Frame();
    InputSimulator::TouchUp(0);
    Frame();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(input->MostRecentTouchFingerId(), 1); // kept after its finger lifted
}

// The cancel event reports the record being replaced, even when no touch came before. Listeners
// must therefore expect a first call with finger 0, position (0, 0) and phase Began, which looks
// like a real touch.
TEST_F(RecentTouchTest, FirstTouchCancelsTheEmptyRecord)
{
    std::vector<engine::Touch> cancelled;
    input->OnTouchCancel().Add([&](const engine::Touch& t) { cancelled.push_back(t); });
    InputSimulator::TouchDown(5, onTarget);
    Frame();
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0].fingerId, 0);
    EXPECT_EQ(cancelled[0].position, Vector2(0, 0));
    EXPECT_EQ(cancelled[0].phase, engine::TouchPhase::Began);
    EXPECT_THAT(events, ElementsAre("Target:Down"));
}

TEST_F(RecentTouchTest, DoubleTapCountsTwoClicks)
{
    for (int i = 0; i < 2; ++i) {
        InputSimulator::TouchDown(0, onTarget);
        Frame();
        InputSimulator::TouchUp(0);
        Frame();
    }
    EXPECT_EQ(target->lastClickCount, 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Target:Click"), 2);
}

TEST_F(RecentTouchTest, TouchLookupAndModuleWiring)
{
    EXPECT_EQ(input->MostRecentTouchFingerId(), -1);
    EXPECT_EQ(module->GetRecentTouchInput(), input);
    EXPECT_EQ(module->InputOverride(), input);
    EXPECT_EQ(module->inputActionsPerSecond(), 10.0f);
    EXPECT_EQ(module->repeatDelay(), 0.5f);
    EXPECT_EQ(module->horizontalAxis(), "Horizontal");
    EXPECT_EQ(module->verticalAxis(), "Vertical");
    EXPECT_EQ(module->submitButton(), "Submit");
    EXPECT_EQ(module->cancelButton(), "Cancel");
    InputSimulator::TouchDown(7, onNothing);
    Frame();
    EXPECT_EQ(input->GetTouchByFingerId(7).position, onNothing);
    // A lookup that finds nothing still returns a touch, with finger id 0. Compare the returned id
    // with the one asked for; asking for finger 0 can't be told from a miss this way.
    EXPECT_EQ(input->GetTouchByFingerId(8).fingerId, 0); // the empty record
    EXPECT_FALSE(input->IsTouchOnRaycast(input->GetTouchByFingerId(7)));
}

// The touch rules must not get in the way of the mouse: a press and release gives the usual Down,
// Up, Click, and the target stays focused afterwards.
TEST_F(RecentTouchTest, MouseStillDrivesTheInterface)
{
    InputSimulator::MouseMove(onTarget);
    Frame();
    InputSimulator::MouseDown(0);
    Frame();
    InputSimulator::MouseUp(0);
    Frame();
    EXPECT_THAT(events, ElementsAre("Target:Down", "Target:Up", "Target:Click"));
    EXPECT_EQ(module->GetCurrentFocusedSceneObject(), target->GetSceneObject());
}

using RecentTouchExceptionTest = RecentTouchFixture<PelloMi::RecentTouchWithExceptions>;

TEST_F(RecentTouchExceptionTest, TouchOnAListedColliderDoesNotTakeOver)
{
    // Without a camera world points are screen points.
    auto* blocker = engine::SceneObject::Create("Blocker");
    blocker->GetTransform()->SetPosition({onOther.x, onOther.y, 0});
    auto* collider = blocker->AddComponent<engine::BoxCollider2D>();
    // Covers the same area as "Other", so a finger at onOther touches the listed collider and the
    // square at once. The exception wins: no takeover, and "Other" gets no Down.
    collider->SetSize({400, 400});
    auto list = std::make_shared<PelloMi::RecentTouchWithExceptions::ColliderList>();
    list->push_back(collider);
    input->UpdateExceptionList(list);
    // Compares shared pointers, so the input must hand back this same list object; an equal copy
    // would fail.
    EXPECT_EQ(input->ExceptionColliders(), list);

    InputSimulator::TouchDown(0, onTarget);
    Frame();
    InputSimulator::TouchMove(0, onTarget + Vector2{40, 0});
    Frame();
    events.clear();
    InputSimulator::TouchDown(1, onOther);
    Frame();
    InputSimulator::TouchMove(0, onTarget + Vector2{80, 0});
    Frame();
    EXPECT_THAT(events, ElementsAre("Target:Drag"));

    // Once the collider is gone the exception no longer holds.
    engine::Object::DestroyImmediate(blocker);
    events.clear();
    // The list still has its entry for the destroyed collider, yet a finger at the same point now
    // takes over from finger 0.
    InputSimulator::TouchDown(2, onOther);
    Frame();
    EXPECT_THAT(events, ElementsAre("Target:EndDrag", "Target:Up", "Target:Deselect", "Other:Down"));
}

} // namespace
} // namespace uikit_test
