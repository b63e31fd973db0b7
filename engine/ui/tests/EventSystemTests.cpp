/*
 * Sends simulated touches, mouse moves and keys through an event system and checks which handlers
 * are called, in what order and with what result. Simulated input is followed by Step, which runs
 * the frames that deliver it, and the checks come after that. Most tests attach recorders that
 * append entries such as "Card:down" to one shared list, then compare the whole list, so a surplus
 * event fails as surely as a missing one. An image without an offset is centred at screen point
 * (500, 400), and offsets add to that one to one: (-200, 0) gives (300, 400).
 */
#include "UiTestHelpers.h"

#include "engine/core/Application.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/ScrollRect.h"

#include <stdexcept>

using namespace engine;
using Names = std::vector<std::string>;

namespace {

class EventSystemTest : public test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        eventSystem = MakeEventSystem();
        canvas = MakeCanvas();
        Step(); // the module becomes active
    }
    // Two frames are enough for press, release and click all to be delivered, so callers can check
    // results at once.
    void Tap(Vector2 p)
    {
        InputSimulator::Tap(p);
        Step(2);
    }
    // Handed to each recorder, so the events of several objects land in one list in the order they
    // were delivered.
    std::shared_ptr<std::vector<std::string>> events = std::make_shared<std::vector<std::string>>();
    SceneObject* eventSystem = nullptr;
    SceneObject* canvas = nullptr;
};

// Pins the order of a whole drag. The card is centred at (300, 400); the slot, 150 wide around x =
// 700, spans 625 to 775. The move to 305 is only 5 pixels and adds no event, while the one to 320
// is 20 pixels from the press and gives both begindrag and the first drag.
TEST_F(EventSystemTest, PressDragReleaseOverADropTarget)
{
    SceneObject* card = MakeImage("Card", canvas, {-200, 0});
    card->AddComponent<test::EventRecorder>(events);
    SceneObject* slot = MakeImage("Slot", canvas, {200, 0}, {150, 150});
    slot->AddComponent<test::EventRecorder>(events, true, false);

    InputSimulator::TouchDown(0, {300, 400});
    Step();
    InputSimulator::TouchMove(0, {305, 400}); // under the drag threshold
    Step();
    InputSimulator::TouchMove(0, {320, 400});
    Step();
    // Lands on the slot's centre: the slot is entered before the card receives its drag for the
    // same move.
    InputSimulator::TouchMove(0, {700, 400});
    Step();
    // The release reaches the card first, then the slot gets the drop, and only afterwards does
    // the drag end and the pointer leave the slot.
    InputSimulator::TouchUp(0);
    Step();
    EXPECT_EQ(*events, (Names{"Card:down", "Card:initdrag", "Card:begindrag", "Card:drag", "Slot:enter", "Card:drag", "Card:up",
                           "Slot:drop", "Card:enddrag", "Slot:exit"}));
}

TEST_F(EventSystemTest, ReleaseWithoutADragClicksAndCountsDoubleTaps)
{
    SceneObject* item = MakeImage("Item", canvas);
    item->AddComponent<test::EventRecorder>(events, false, false);
    Tap({500, 400});
    Tap({500, 400});
    // Thirty idle frames outlast the double-tap interval, so the third tap starts again at click1
    // instead of going on to click3.
    Step(30);
    Tap({500, 400});
    EXPECT_EQ(*events, (Names{"Item:down", "Item:up", "Item:click1", "Item:down", "Item:up", "Item:click2", "Item:down",
                              "Item:up", "Item:click1"}));
}

// The button lies inside a scroll view, so the same touch could be a click or a scroll. Once it
// has become a drag the scroll view moves its content and the button's click is dropped; a later
// plain tap must still click.
TEST_F(EventSystemTest, ClickIsNotDeliveredAfterADrag)
{
    SceneObject* view = MakeImage("View", canvas, {}, {600, 400});
    auto* scroll = view->AddComponent<ScrollRect>();
    SceneObject* content = MakeRect("Content", view, {}, {600, 1200});
    scroll->SetContent(RectOf(content));
    scroll->SetHorizontal(false);
    SceneObject* buttonObject = MakeImage("Button", content, {}, {200, 100});
    int clicks = 0;
    buttonObject->AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });

    // The drag starts on the button and goes 60 pixels up, along the one axis the view still
    // scrolls.
    InputSimulator::Drag({500, 400}, {500, 460}, 4);
    Step(6);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(RectOf(content)->AnchoredPosition().y, 0.0f);
    // Lets any movement left over from the drag settle, so that the point asked for next still
    // lies on the button when the tap arrives.
    Step(120);
    Vector2 p;
    // The content has scrolled, so the button's screen point is looked up rather than assumed to
    // be (500, 400).
    ASSERT_TRUE(InputSimulator::ScreenPointOf(buttonObject, p));
    Tap(p);
    EXPECT_EQ(clicks, 1);
}

// One counter runs through the whole test: 1 after the button is enabled, 2 after the group is,
// then 3 and 4 from the two taps around the extra listener. The last tap comes after all listeners
// are removed and leaves it at 4.
TEST_F(EventSystemTest, ButtonThatIsNotInteractableIgnoresClicks)
{
    SceneObject* buttonObject = MakeImage("Button", canvas);
    auto* button = buttonObject->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    button->SetInteractable(false);
    Tap({500, 400});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Disabled);
    button->SetInteractable(true);
    Tap({500, 400});
    EXPECT_EQ(clicks, 1);
    // A canvas group above that is not interactable disables it too.
    auto* group = canvas->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap({500, 400});
    EXPECT_EQ(clicks, 1);
    group->SetInteractable(true);
    Tap({500, 400});
    EXPECT_EQ(clicks, 2);
    // Removing listeners one by one or all at once.
    int other = 0;
    // Kept in a variable because the same delegate must be handed to RemoveListener to pick out
    // this one listener.
    Delegate<> counter([&] { ++other; });
    button->OnClick().AddListener(counter);
    Tap({500, 400});
    button->OnClick().RemoveListener(counter);
    Tap({500, 400});
    EXPECT_EQ(other, 1);
    button->OnClick().RemoveAllListeners();
    Tap({500, 400});
    EXPECT_EQ(clicks, 4);
    EXPECT_EQ(button->OnClick().GetListenerCount(), 0u);
}

// The icon lies over the panel's centre and is what the tap hits; having no handlers, it passes
// press, release and click up to its parent.
TEST_F(EventSystemTest, EventsGoToTheNearestHandlerAbove)
{
    SceneObject* panel = MakeImage("Panel", canvas, {}, {400, 400});
    panel->AddComponent<test::EventRecorder>(events, false, false);
    MakeImage("Icon", panel, {}, {50, 50}); // no handlers of its own
    Tap({500, 400});
    EXPECT_EQ(*events, (Names{"Panel:down", "Panel:up", "Panel:click1"}));
}

TEST_F(EventSystemTest, MouseHoverClickAndOtherButtons)
{
    SceneObject* item = MakeImage("Item", canvas);
    item->AddComponent<test::EventRecorder>(events, true, false);
    // Only this recorder setup, with its first flag on, has enter in its expected list for a plain
    // hover; the setups with the flag off expect none.
    InputSimulator::MouseMove({500, 400});
    Step();
    InputSimulator::Click({500, 400}, 1); // the right button has a pointer of its own
    Step(2);
    // Counts as click1, not click2, although it follows the right click closely: each button's
    // pointer keeps its own click count.
    InputSimulator::Click({500, 400}, 0);
    Step(2);
    // Moves off the item, which gives the exit and leaves nothing under the pointer for the last
    // check.
    InputSimulator::MouseMove({10, 10});
    Step();
    EXPECT_EQ(*events,
              (Names{"Item:enter", "Item:down", "Item:up", "Item:click1", "Item:down", "Item:up", "Item:click1", "Item:exit"}));
    EXPECT_FALSE(EventSystem::Current()->IsPointerOverSceneObject());
}

TEST_F(EventSystemTest, PressingSelectsAndPressingElsewhereDeselects)
{
    SceneObject* a = MakeImage("A", canvas, {-200, 0});
    a->AddComponent<Button>();
    EventSystem* es = EventSystem::Current();
    Tap({300, 400});
    EXPECT_EQ(es->CurrentSelectedSceneObject(), a);
    // Nothing lies at this point, so the press clears the selection instead of moving it.
    Tap({900, 700});
    EXPECT_EQ(es->CurrentSelectedSceneObject(), nullptr);
}

TEST_F(EventSystemTest, EventTriggerEntriesCanBeAddedAndRemoved)
{
    SceneObject* item = MakeImage("Item", canvas);
    auto* trigger = item->AddComponent<EventTrigger>();
    Names seen;
    trigger->AddListener(EventTriggerType::PointerDown, [&](BaseEventData&) { seen.push_back("down"); });
    // The listener takes the base event type; the cast to PointerEventData holds because a click
    // is a pointer event.
    trigger->AddListener(EventTriggerType::PointerClick, [&](BaseEventData& d) {
        seen.push_back("click at " + std::to_string(int(static_cast<PointerEventData&>(d).position.x)));
    });
    Tap({500, 400});
    EXPECT_EQ(seen, (Names{"down", "click at 500"}));
    // Removes the entries of one type only: the next tap adds a click but no "down", and a single
    // entry remains.
    trigger->RemoveEntries(EventTriggerType::PointerDown);
    Tap({500, 400});
    EXPECT_EQ(seen, (Names{"down", "click at 500", "click at 500"}));
    EXPECT_EQ(trigger->Triggers().size(), 1u);
}

class Thrower : public Behaviour, public IPointerDownHandler {
public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
};

// The thrower is added ahead of the recorder on the same object. The recorder's "Item:down"
// therefore shows that the exception was caught for that one handler and the press went on to the
// next.
TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheOthersStillRun)
{
    SceneObject* item = MakeImage("Item", canvas);
    item->AddComponent<Thrower>();
    item->AddComponent<test::EventRecorder>(events, false, false);
    Tap({500, 400});
    EXPECT_TRUE(log->Contains("Exception in OnPointerDown: boom"));
    EXPECT_EQ(events->front(), "Item:down");
}

// Two separate switches are tested: a disabled component, then an application without focus. Only
// the last tap is recorded, so the list ends with three entries: down, up and click.
TEST_F(EventSystemTest, DisabledHandlersAndLostFocusReceiveNothing)
{
    SceneObject* item = MakeImage("Item", canvas);
    auto* recorder = item->AddComponent<test::EventRecorder>(events, false, false);
    recorder->SetEnabled(false);
    Tap({500, 400});
    EXPECT_TRUE(events->empty());
    recorder->SetEnabled(true);
    Application::SimulateFocus(false);
    Tap({500, 400});
    EXPECT_TRUE(events->empty());
    Application::SimulateFocus(true);
    Tap({500, 400});
    EXPECT_EQ(events->size(), 3u);
}

// Reports one touch that never moves: a stand-in for a custom input source.
class ScriptedInput : public BaseInput {
public:
    // The test sets frames by hand: 2 reports a touch that begins, 1 the same touch ending, and 0
    // no touch at all.
    int TouchCount() const override { return frames > 0 ? 1 : 0; }
    Touch GetTouch(int) const override
    {
        Touch t;
        t.position = {500, 400};
        t.phase = frames == 2 ? TouchPhase::Began : TouchPhase::Ended;
        return t;
    }
    int frames = 0;
};

TEST_F(EventSystemTest, AModuleReadsAReplacedInputSource)
{
    SceneObject* item = MakeImage("Item", canvas);
    item->AddComponent<test::EventRecorder>(events, false, false);
    auto* input = eventSystem->AddComponent<ScriptedInput>();
    // From here the module reads touches from the script, so the test needs no simulated input:
    // begin, end and none, one frame each, make a full click.
    eventSystem->GetComponent<StandaloneInputModule>()->SetInputOverride(input);
    input->frames = 2;
    Step();
    input->frames = 1;
    Step();
    input->frames = 0;
    Step();
    EXPECT_EQ(*events, (Names{"Item:down", "Item:up", "Item:click1"}));
}

// A module of its own: sends a click to whatever is under the first touch when it begins.
class TapOnlyModule : public PointerInputModule {
public:
    // Runs once for each frame in which this module is the current one, which the counter lets the
    // test confirm.
    void Process() override
    {
        ++processed;
        BaseInput* in = Input();
        for (int i = 0; i < in->TouchCount(); ++i) {
            bool pressed, released;
            // Fills in both flags, which is why they are declared without values. The returned
            // record also carries the raycast hit for this touch.
            PointerEventData* data = GetTouchPointerEventData(in->GetTouch(i), pressed, released);
            // The click is sent already at the press, to the nearest click handler at or above the
            // object that was hit.
            if (pressed)
                ExecuteEvents::ExecuteHierarchy(data->pointerCurrentRaycast.sceneObject.Get(), *data,
                                                ExecuteEvents::pointerClickHandler);
            // Comes last because the record is still read for the click above; a finished touch
            // must not leave its record behind.
            if (released) RemovePointerData(data);
        }
    }
    int processed = 0;
};

TEST_F(EventSystemTest, TheInputModuleIsReplaceable)
{
    SceneObject* item = MakeImage("Item", canvas);
    item->AddComponent<test::EventRecorder>(events, false, false);
    // With the standard module off, the next Step makes the added one current.
    eventSystem->GetComponent<StandaloneInputModule>()->SetEnabled(false);
    auto* module = eventSystem->AddComponent<TapOnlyModule>();
    Step();
    EXPECT_EQ(EventSystem::Current()->CurrentInputModule(), module);
    Tap({500, 400});
    // No down or up appears since this module sends clicks alone, and the count is 0 because
    // nothing in it counts clicks.
    EXPECT_EQ(*events, (Names{"Item:click0"}));
    // One frame from the Step above and two from the tap.
    EXPECT_GE(module->processed, 3);
}

// Adding a second event system does not displace the first; SetCurrent does, and destroying the
// current one hands the role back.
TEST_F(EventSystemTest, OnlyTheCurrentEventSystemRuns)
{
    SceneObject* second = MakeEventSystem();
    EXPECT_EQ(EventSystem::Current(), eventSystem->GetComponent<EventSystem>());
    EventSystem::SetCurrent(second->GetComponent<EventSystem>());
    EXPECT_EQ(EventSystem::Current(), second->GetComponent<EventSystem>());
    SceneObject* item = MakeImage("Item", canvas);
    item->AddComponent<test::EventRecorder>(events, false, false);
    Tap({500, 400});
    EXPECT_EQ(events->size(), 3u); // once, not twice
    Object::DestroyImmediate(second);
    EXPECT_EQ(EventSystem::Current(), eventSystem->GetComponent<EventSystem>());
}

// Switches the event system off from inside its own pointer events.
class SwitchesEventsOff : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnPointerDown(PointerEventData&) override
    {
        if (onDown) EventSystem::Current()->SetEnabled(false);
    }
    void OnPointerUp(PointerEventData&) override
    {
        ++ups;
        if (!onDown) EventSystem::Current()->SetEnabled(false);
    }
    // Chooses the event that switches the system off: the press when true, the release when false.
    bool onDown = false;
    // Counts the releases that arrived, which tells whether the system was still delivering.
    int ups = 0;
};

TEST_F(EventSystemTest, AHandlerThatSwitchesTheEventSystemOffLeavesTheEventItIsSentIntact)
{
    // The pointer record of the event being sent outlives the module's switch-off: the rest of
    // the press or release reads it safely, and the system works again once it is back on.
    for (bool onDown : {false, true}) {
        SCOPED_TRACE(onDown ? "off on the press" : "off on the release");
        SceneObject* item = MakeImage("Item", canvas);
        auto* off = item->AddComponent<SwitchesEventsOff>();
        off->onDown = onDown;
        auto* system = eventSystem->GetComponent<EventSystem>();
        InputSimulator::TouchDown(0, {500, 400});
        Step();
        InputSimulator::TouchMove(0, {700, 400});
        Step();
        InputSimulator::TouchUp(0);
        Step(2);
        EXPECT_FALSE(system->Enabled());
        // Switched off on the press, the system never delivers the release, so the count stays 0.
        // Switched off on the release, that release has already arrived and counts as 1.
        EXPECT_EQ(off->ups, onDown ? 0 : 1);
        system->SetEnabled(true);
        // Otherwise, in the second pass, the tap below would switch the system off again on its
        // press and its release would not be counted.
        off->onDown = false;
        Step();
        Tap({500, 400});
        EXPECT_EQ(off->ups, onDown ? 1 : 2) << "presses reach the item again";
        Object::DestroyImmediate(item);
        // The tap's own release has just switched the system off once more, so it is turned on for
        // the next pass.
        system->SetEnabled(true);
        Step();
    }
}

} // namespace

namespace {

// Removes its own object from within a handler: at once during the press when now is set, or by
// deferred Destroy during the click.
class SelfDestroyer : public Behaviour, public IPointerDownHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override
    {
        if (now) Object::DestroyImmediate(GetSceneObject());
    }
    void OnPointerClick(PointerEventData&) override { Object::Destroy(GetSceneObject()); }
    bool now = false;
};

TEST_F(EventSystemTest, HandlersMayDestroyTheirObjects)
{
    SceneObject* a = MakeImage("A", canvas);
    // The object is gone while its press is still being handled, so the release that follows has
    // no target left.
    a->AddComponent<SelfDestroyer>()->now = true;
    Tap({500, 400});
    EXPECT_EQ(SceneObject::Find("A"), nullptr);
    SceneObject* b = MakeImage("B", canvas);
    b->AddComponent<SelfDestroyer>();
    Tap({500, 400});
    // Destroy is deferred, so one more frame passes before the object is looked up.
    Step();
    EXPECT_EQ(SceneObject::Find("B"), nullptr);
    EXPECT_TRUE(HitsAt({500, 400}).empty());
}

} // namespace

namespace {

// Navigation starts from the selected object, so the left button is selected first. The arrow
// moves the selection to the right button, and Return then clicks that one alone.
TEST_F(EventSystemTest, KeysNavigateAndSubmitTheSelection)
{
    SceneObject* left = MakeImage("Left", canvas, {-200, 0});
    SceneObject* right = MakeImage("Right", canvas, {200, 0});
    int leftClicks = 0, rightClicks = 0;
    left->AddComponent<Button>()->OnClick().AddListener([&] { ++leftClicks; });
    right->AddComponent<Button>()->OnClick().AddListener([&] { ++rightClicks; });
    Step(10);
    EventSystem* es = EventSystem::Current();
    es->SetSelectedSceneObject(left);
    InputSimulator::KeyPress(KeyCode::RightArrow);
    Step(2);
    EXPECT_EQ(es->CurrentSelectedSceneObject(), right);
    InputSimulator::KeyPress(KeyCode::Return);
    Step(2);
    EXPECT_EQ(rightClicks, 1);
    EXPECT_EQ(leftClicks, 0);
    // Without navigation events the keys do nothing.
    es->SetSendNavigationEvents(false);
    // The left button lies in this direction, so the selection would move if navigation events
    // were still sent.
    InputSimulator::KeyPress(KeyCode::LeftArrow);
    Step(2);
    EXPECT_EQ(es->CurrentSelectedSceneObject(), right);
}

} // namespace
