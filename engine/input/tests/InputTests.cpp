/*
 * Checks that events queued through InputSimulator and DesktopPointer show up in Input in the
 * right frame and phase. A test queues events, calls Step() to run a frame, then reads what that
 * frame reports; a number passed to Step runs that many frames. One-frame answers such as
 * GetMouseButtonDown must therefore be read before the next Step. The fixture's log is used to
 * check the messages for bad requests.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/DesktopPointer.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/input/ScreenProjection.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/testing/EngineTest.h"

using namespace engine;

namespace {

class InputTest : public test::EngineTest {};

TEST_F(InputTest, TapIsSeenOverTwoFramesEvenWhenQueuedInOne)
{
    InputSimulator::TouchDown(3, {10, 20});
    // The release is queued in the same frame as the press, yet it must wait: frame one reports
    // Began, frame two Ended, and in frame three the touch is gone.
    InputSimulator::TouchUp(3);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.fingerId, 3);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vector2(10, 20));
    EXPECT_EQ(t.tapCount, 1);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, MovesGiveDeltasAndRestingFingersAreStationary)
{
    InputSimulator::TouchDown(0, {0, 0});
    Step();
    InputSimulator::TouchMove(0, {5, 0});
    InputSimulator::TouchMove(0, {8, 4}); // merged into one frame's move
    Step();
    Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    // The delta spans the whole frame, from (0, 0) to (8, 4). Counting from the last queued move
    // alone would give (3, 4).
    EXPECT_EQ(t.deltaPosition, Vector2(8, 4));
    Step();
    t = Input::GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Stationary);
    EXPECT_EQ(t.deltaPosition, Vector2(0, 0));
    EXPECT_EQ(t.position, Vector2(8, 4));
}

TEST_F(InputTest, SecondQuickTapCountsTwo)
{
    InputSimulator::Tap({100, 100});
    // Three frames take the first tap through Began, Ended and gone, so index 0 below is the
    // second tap's touch.
    Step(3);
    // Four pixels across and two down from the first tap is still near enough to count as its
    // second.
    InputSimulator::Tap({104, 98});
    Step();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
    // Lets the second tap end and leave the list before the long wait.
    Step(2);
    Step(60); // a second later the count starts over
    InputSimulator::Tap({104, 98});
    Step();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
}

TEST_F(InputTest, NextFrameHoldsLaterEventsBack)
{
    InputSimulator::TouchDown(0, {1, 1});
    // The press is seen in frame 1 and the release three frames later, in frame 4. Step(3)
    // therefore stops just short of it, and the next Step shows Ended.
    InputSimulator::NextFrame(3);
    InputSimulator::TouchUp(0);
    Step(3);
    EXPECT_NE(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(InputSimulator::PendingCount(), 0);
}

TEST_F(InputTest, MultiTouchOffReportsOnlyTheFirstFinger)
{
    Input::SetMultiTouchEnabled(false);
    InputSimulator::TouchDown(0, {1, 1});
    InputSimulator::TouchDown(1, {50, 50});
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // Finger 1 was ignored when it went down, so its move and release must be ignored too and
    // leave finger 0 as the one touch.
    InputSimulator::TouchMove(1, {60, 60});
    InputSimulator::TouchUp(1);
    Step();
    EXPECT_EQ(Input::TouchCount(), 1);
}

TEST_F(InputTest, FirstTouchDrivesTheMouseWithoutMakingItPresent)
{
    InputSimulator::TouchDown(0, {30, 40});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The conversion drops the z of the mouse position, leaving the two screen coordinates to
    // compare.
    EXPECT_EQ(Vector2(Input::MousePosition()), Vector2(30, 40));
    EXPECT_FALSE(Input::MousePresent());
    InputSimulator::TouchUp(0);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    // With the simulation off the same touch no longer presses mouse button 0. The earlier touch
    // was released first, so a button still held cannot blur the result.
    Input::SetSimulateMouseWithTouches(false);
    InputSimulator::TouchDown(0, {30, 40});
    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, MouseButtonsScrollAndPresence)
{
    InputSimulator::MouseMove({10, 10});
    InputSimulator::MouseScroll({0, 2});
    InputSimulator::MouseDown(1);
    InputSimulator::MouseUp(1); // waits for the next frame, with everything queued after it
    Step();
    EXPECT_TRUE(Input::MousePresent());
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButtonUp(1));
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 2));
    // The mouse starts at (0, 0), so its first move to (10, 10) is also its delta. Delta and
    // scroll last one frame and are zero after the next Step.
    EXPECT_EQ(Input::MousePositionDelta(), Vector2(10, 10));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 0));
    EXPECT_EQ(Input::MousePositionDelta(), Vector2(0, 0));
}

TEST_F(InputTest, KeysButtonsAndTypedText)
{
    InputSimulator::KeyDown(KeyCode::Escape);
    InputSimulator::TypeText("hé");
    InputSimulator::KeyDown(KeyCode::Backspace);
    Step();
    EXPECT_TRUE(Input::BackKeyDown());
    EXPECT_TRUE(Input::GetButtonDown("Cancel"));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    // Escape adds nothing to the typed text, while Backspace adds \b, in the order the events were
    // queued.
    EXPECT_EQ(Input::InputString(), "hé\b");
    EXPECT_TRUE(Input::AnyKeyDown());
    InputSimulator::KeyUp(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // Backspace was never released, so it stays held while the typed text is empty again: text
    // belongs to one frame, a held key does not.
    EXPECT_TRUE(Input::GetKey(KeyCode::Backspace));
    EXPECT_EQ(Input::InputString(), "");

    // One call queues both press and release; they are seen in consecutive frames, as a tap's are,
    // so Submit goes down in one Step and up in the next.
    InputSimulator::KeyPress(KeyCode::Return);
    Step();
    EXPECT_TRUE(Input::GetButtonDown("Submit"));
    EXPECT_EQ(Input::InputString(), "\n");
    Step();
    EXPECT_TRUE(Input::GetButtonUp("Submit"));
}

TEST_F(InputTest, AxesFollowKeysRawAndSmoothed)
{
    InputSimulator::KeyDown(KeyCode::LeftArrow);
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_TRUE(Input::GetButtonDown("Horizontal"));
    // The raw axis jumps to -1 in the first frame, but the smoothed one is still between 0 and -1;
    // it gets to -1 within the 60 frames that follow.
    float first = Input::GetAxis("Horizontal");
    EXPECT_LT(first, 0.0f);
    EXPECT_GT(first, -1.0f);
    Step(60);
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -1.0f);

    // A value set directly skips the smoothing: both readings are 0.25 after a single frame.
    InputSimulator::SetAxis("Vertical", 0.25f);
    Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.25f);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Vertical"), 0.25f);

    EXPECT_EQ(Input::GetAxis("NoSuchAxis"), 0.0f);
    // Asked twice on purpose: each call answers 0, but the message is logged once per name, not
    // once per call.
    EXPECT_EQ(Input::GetAxis("NoSuchAxis"), 0.0f);
    EXPECT_EQ(log->Count("Input Axis NoSuchAxis is not setup."), 1);
}

TEST_F(InputTest, VirtualButtonsAndKeyboardKeys)
{
    InputSimulator::ButtonDown("Repeat");
    InputSimulator::KeyboardKey(KeyboardAction::Done);
    Step();
    EXPECT_TRUE(Input::GetButtonDown("Repeat"));
    EXPECT_EQ(TouchScreenKeyboard::ActionThisFrame(), KeyboardAction::Done);
    InputSimulator::ButtonUp("Repeat");
    Step();
    EXPECT_TRUE(Input::GetButtonUp("Repeat"));
    // The keyboard's action key has no release event; it falls back to None by itself in the next
    // frame.
    EXPECT_EQ(TouchScreenKeyboard::ActionThisFrame(), KeyboardAction::None);
}

TEST_F(InputTest, OutOfRangeTouchIsTheEmptyRecord)
{
    // No finger is down, so index 2 gives the default touch. Its phase is Began, like a real new
    // touch, so the phase alone does not tell them apart.
    Touch t = Input::GetTouch(2);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_TRUE(log->Contains("out of range"));
}

TEST_F(InputTest, NamedObjectsResolveThroughResolversOrTheirPosition)
{
    auto* obj = SceneObject::Create("Target");
    obj->GetTransform()->SetPosition({7, 9, 0});
    Vector2 p;
    ASSERT_TRUE(InputSimulator::ScreenPointOf("Target", p)); // identity camera without a renderer
    EXPECT_EQ(p, Vector2(7, 9));

    int id = InputSimulator::AddScreenPointResolver([obj](SceneObject* o, Vector2& out) {
        // Returning false leaves other objects to the remaining ways of finding a point; returning
        // true puts (1, 2) ahead of the object's own position (7, 9).
        if (o != obj) return false;
        out = {1, 2};
        return true;
    });
    ASSERT_TRUE(InputSimulator::TapOn("Target"));
    // Removed before the frame runs, and the touch still lands on (1, 2): the point is worked out
    // when TapOn is called, not when the event is played.
    InputSimulator::RemoveScreenPointResolver(id);
    Step();
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(1, 2));

    EXPECT_FALSE(InputSimulator::TapOn("Missing"));
    EXPECT_TRUE(log->Contains("no active object named \"Missing\""));
}

TEST_F(InputTest, ScreenSettingsAreFreshPerEngine)
{
    Screen::SetResolution(800, 600);
    Screen::SetSafeArea({10, 0, 780, 600});
    EXPECT_EQ(Screen::Width(), 800);
    EXPECT_EQ(Screen::SafeArea().x, 10);
    RestartEngine();
    EXPECT_EQ(Screen::Width(), 1920);
    // The safe area was never cleared, so a width of 1920 shows that the new engine has neither
    // the old area (780) nor the old size (800).
    EXPECT_EQ(Screen::SafeArea().width, 1920);
}

} // namespace

namespace {

class DesktopPointerTest : public test::EngineTest {
protected:
    void TearDown() override
    {
        // A press left held by a test is let go before the base class tears down.
        DesktopPointer::Release();
        test::EngineTest::TearDown();
    }
};

TEST_F(DesktopPointerTest, TheLeftButtonIsTouchZeroAsWellAsTheMouse)
{
    DesktopPointer::ButtonDown(0, {10, 20});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 20));

    DesktopPointer::Move({30, 25});
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(30, 25));
    EXPECT_EQ(Input::MousePosition(), Vector3(30, 25, 0));

    // The touch ends in the frame of the mouse release and is still listed there; it leaves the
    // list one Step later.
    DesktopPointer::ButtonUp(0, {30, 25});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(DesktopPointerTest, OtherButtonsAndPlainMovesAreTheMouseOnly)
{
    DesktopPointer::Move({5, 5});
    // Button 1 makes no touch; only the left button doubles as finger 0.
    DesktopPointer::ButtonDown(1, {5, 5});
    Step();
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::TouchCount(), 0);
    DesktopPointer::ButtonUp(1, {5, 5});
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(DesktopPointer::IsTouching());
}

TEST_F(DesktopPointerTest, LosingThePointerCancelsAHeldTouch)
{
    DesktopPointer::ButtonDown(0, {1, 1});
    Step();
    // Reported as Canceled, not Ended, so a lost pointer can be told from a finger that was
    // lifted.
    DesktopPointer::Release();
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    DesktopPointer::ButtonUp(0, {1, 1}); // the release after it is the mouse's only
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

} // namespace
