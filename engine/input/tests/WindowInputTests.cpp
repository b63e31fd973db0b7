/*
 * Checks the letterbox arithmetic by itself, then the window events that pass through it. The
 * first tests are tables of sizes and points with worked-out results and need no engine. The
 * fixture tests set a screen and a window size, send window events, run a frame with Step() and
 * read the outcome from Input. Many use a 1080 x 1920 screen in a 1920 x 1080 window, where the
 * frame is shown 608 pixels wide from x 656.
 */
#include "engine/input/DesktopPointer.h"
#include "engine/input/Input.h"
#include "engine/input/Letterbox.h"
#include "engine/input/Screen.h"
#include "engine/input/WindowInput.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct FitCase {
    const char* what;
    Vector2Int frame, window;
    Vector2Int origin, size;
};

TEST(LetterboxTest, FitsTheFrameWholeCentredWithItsAspectKept)
{
    // In the second row the scale is 1080 / 1920 = 0.5625, so the width 1080 becomes 607.5,
    // rounded to 608, and the origin is (1920 - 608) / 2 = 656. In the 607 wide window the width
    // sets the scale: 1920 * 607 / 1080 = 1079.1, so one row stays unfilled and the origin rounds
    // down to 0.
    const FitCase cases[] = {
        {"same size", {1920, 1080}, {1920, 1080}, {0, 0}, {1920, 1080}},
        {"portrait in landscape: bars left and right", {1080, 1920}, {1920, 1080}, {656, 0}, {608, 1080}},
        {"landscape in portrait: bars above and below", {1920, 1080}, {1080, 1920}, {0, 656}, {1080, 608}},
        {"portrait in the window made for it", {1080, 1920}, {607, 1080}, {0, 0}, {607, 1079}},
        {"grown twice", {400, 300}, {800, 600}, {0, 0}, {800, 600}},
        {"tablet in phone", {2048, 1536}, {1920, 1080}, {240, 0}, {1440, 1080}},
        {"empty sizes are one pixel", {0, 0}, {0, -5}, {0, 0}, {1, 1}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        Letterbox box = Letterbox::Fit(c.frame, c.window);
        EXPECT_EQ(box.origin, c.origin);
        EXPECT_EQ(box.size, c.size);
        // Compared with box.window, not the case's own window: the empty sizes are raised to 1 x 1
        // in the box, and a 1 x 1 frame would not fit in (0, -5).
        EXPECT_LE(box.origin.x + box.size.x, box.window.x);
        EXPECT_LE(box.origin.y + box.size.y, box.window.y);
        // The frame's corners are drawn at the shown frame's corners.
        EXPECT_EQ(box.SourceColumn(0), 0);
        EXPECT_EQ(box.SourceRow(0), 0);
        // Shown column 607 of 608 must give frame column 1079. Plain scaling, 607 * 1080 / 608 =
        // 1078.2, would round down to 1078 and never draw the last column.
        EXPECT_EQ(box.SourceColumn(box.size.x - 1), box.frame.x - 1);
        EXPECT_EQ(box.SourceRow(box.size.y - 1), box.frame.y - 1);
    }
}

struct WindowSizeCase {
    const char* what;
    Vector2Int frame, display, window;
};

TEST(LetterboxTest, TheWindowTakesTheScreensShapeScaledToFitTheDisplay)
{
    // Sizes are rounded down here, so 607.5 gives 607 where Fit gives 608; the window must not
    // outgrow the display. For 10000 x 1 the scale is 1 / 100 and the height would be 0, so it is
    // held at 1.
    const WindowSizeCase cases[] = {
        {"fits as it is", {1920, 1080}, {1920, 1080}, {1920, 1080}},
        {"smaller than the display keeps its size", {800, 600}, {1920, 1080}, {800, 600}},
        {"portrait phone on a landscape display", {1080, 1920}, {1920, 1080}, {607, 1080}},
        {"landscape phone on a display with a panel", {1920, 1080}, {1920, 1040}, {1848, 1040}},
        {"landscape tablet", {2048, 1536}, {1920, 1080}, {1440, 1080}},
        {"too wide", {4000, 1000}, {1920, 1080}, {1920, 480}},
        {"never empty", {10000, 1}, {100, 100}, {100, 1}},
    };
    for (const WindowSizeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Vector2Int size = Letterbox::WindowSizeFor(c.frame, c.display);
        EXPECT_EQ(size, c.window);
        EXPECT_LE(size.x, c.display.x);
        EXPECT_LE(size.y, c.display.y);
    }
}

struct MapCase {
    const char* what;
    Vector2 windowPoint;
    Vector2 screenPoint;
    bool inside;
};

TEST(LetterboxTest, WindowPointsMapToTheScreenPixelShownUnderThem)
{
    // A portrait screen shown in a landscape window: 1080 x 1920 in 608 x 1080 from x 656.
    const Letterbox box = Letterbox::Fit({1080, 1920}, {1920, 1080});
    // The row at window y 10 is taken at its centre: 10.5 * 1920 / 1080 = 18.67, so frame row 18
    // from the top, and 1919 - 18 = 1901 from the bottom. Likewise x 700 is shown column 44, and
    // 44.5 * 1080 / 608 = 79.04 gives 79.
    const MapCase cases[] = {
        {"top left of the frame", {656, 0}, {0, 1919}, true},
        {"bottom right of the frame", {1263.9f, 1079.9f}, {1079, 0}, true},
        {"centre", {960, 540}, {540, 959}, true},
        {"in the left bar: taken to the edge", {100, 540}, {0, 959}, false},
        {"in the right bar", {1800, 10}, {1079, 1901}, false},
        {"above the window", {700, -30}, {79, 1919}, false},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.what);
        Vector2 p;
        EXPECT_EQ(box.ToScreen(c.windowPoint, p), c.inside);
        EXPECT_EQ(p, c.screenPoint);
    }
    // Back from the screen: a screen pixel's window point maps to that pixel again, or (where
    // the frame is shown smaller) to one beside it.
    for (Vector2 screen : {Vector2(0, 0), Vector2(1079, 1919), Vector2(540, 959), Vector2(17, 1203)}) {
        Vector2 again;
        EXPECT_TRUE(box.ToScreen(box.ToWindow(screen), again));
        // One pixel of slack, as 1080 screen columns share 608 window columns and neighbours fall
        // on the same one.
        EXPECT_NEAR(again.x, screen.x, 1);
        EXPECT_NEAR(again.y, screen.y, 1);
    }
    // One to one, a window point is the screen pixel with y turned up.
    Vector2 p;
    EXPECT_TRUE(Letterbox::Fit({1920, 1080}, {1920, 1080}).ToScreen({10, 20}, p));
    // Row 20 from the top of 1080 rows is 1079 - 20 = 1059 from the bottom.
    EXPECT_EQ(p, Vector2(10, 1059));
}

class WindowInputTest : public test::EngineTest {
protected:
    void TearDown() override
    {
        // Lets go of a press the test left held before the base class tears down.
        DesktopPointer::Release();
        test::EngineTest::TearDown();
    }
};

TEST_F(WindowInputTest, TheMouseMapsThroughTheShownFrameAndBarsAreNotTheApps)
{
    Screen::SetResolution(1080, 1920);
    WindowInput::SetWindowSize({1920, 1080});
    EXPECT_EQ(WindowInput::View(), Letterbox::Fit({1080, 1920}, {1920, 1080}));

    WindowInput::MouseButtonDown(0, {960, 540});
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(540, 959));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    WindowInput::MouseMove({1500, 540}); // dragged out over the bar: held at the frame's edge
    Step();
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(1079, 959));
    // The release is over the bar too, but its press was inside the frame, so it is passed on and
    // the touch ends.
    WindowInput::MouseButtonUp(0, {1500, 540});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // Clears the ended touch, so the count of 0 below speaks for the bar press alone.
    Step();

    WindowInput::MouseButtonDown(0, {100, 540}); // on a bar: no press, no touch
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
    // This release is inside the frame, yet its press was dropped, so no button-up is reported.
    // The mouse still moves: x 700 gives 79 and y 540 gives 959.
    WindowInput::MouseButtonUp(0, {700, 540});
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(79, 959, 0));
}

TEST_F(WindowInputTest, TheMappingFollowsTheScreenWhenItTurns)
{
    WindowInput::SetWindowSize({1920, 1080});
    WindowInput::MouseMove({960, 540});
    Step();
    // Screen and window are the same size here, so only y changes: 1079 - 540 = 539.
    EXPECT_EQ(Input::MousePosition(), Vector3(960, 539, 0));
    Screen::SetResolution(1080, 1920); // the window has not followed yet: letterboxed
    WindowInput::MouseMove({960, 540});
    Step();
    EXPECT_EQ(Input::MousePosition(), Vector3(540, 959, 0));
    WindowInput::SetWindowSize(Letterbox::WindowSizeFor({1080, 1920}, {1920, 1080}));
    WindowInput::MouseMove({303, 540});
    Step();
    // The window is now 607 x 1080 and the frame fills 1079 of its rows. Row 540 gives 540.5 *
    // 1920 / 1079 = 961.8, so 961 from the top and 1919 - 961 = 958, one less than in the larger
    // window.
    EXPECT_EQ(Input::MousePosition(), Vector3(540, 958, 0));
}

TEST_F(WindowInputTest, FingersAreNormalisedOverTheWindow)
{
    Screen::SetResolution(1080, 1920);
    WindowInput::SetWindowSize({1920, 1080});
    WindowInput::FingerDown(4, {0.5f, 0.5f});
    // 0.05 * 1920 = 96, left of the frame's edge at 656, so finger 5 is not recorded.
    WindowInput::FingerDown(5, {0.05f, 0.5f}); // on a bar
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(540, 959));
    // Moving into the frame does not bring finger 5 in: its move and its release are both dropped,
    // and finger 4 remains the one touch.
    WindowInput::FingerMove(5, {0.5f, 0.5f});
    WindowInput::FingerUp(5);
    WindowInput::FingerUp(4);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(WindowInputTest, GesturesAtScreenPointsArriveThereThroughTheWindowsScale)
{
    Screen::SetResolution(1080, 1920);
    WindowInput::SetWindowSize(Letterbox::WindowSizeFor({1080, 1920}, {1920, 1080}));
    WindowInput::Tap({300, 1500});
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_NEAR(Input::GetTouch(0).position.x, 300, 1);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 1500, 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();

    // Six frames in all: the press, four moves and the release. Step() sees Began, Step(4) plays
    // the moves up to the end point, and the last Step() sees Ended.
    WindowInput::Drag({100, 100}, {900, 1800}, 4);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step(4);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_NEAR(Input::GetTouch(0).position.x, 900, 1);
    EXPECT_NEAR(Input::GetTouch(0).position.y, 1800, 1);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();

    WindowInput::Scroll({540, 960}, {0, -2});
    Step();
    // The wheel's delta is not scaled by the letterbox; only the mouse position goes through it.
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, -2));
    EXPECT_NEAR(Input::MousePosition().x, 540, 1);
    EXPECT_NEAR(Input::MousePosition().y, 960, 1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(WindowInputTest, LosingFocusLetsGoOfHeldButtons)
{
    WindowInput::MouseButtonDown(0, {10, 10});
    // The second button makes no touch of its own, so the single cancelled touch below comes from
    // the left one, while both mouse buttons must read as up.
    WindowInput::MouseButtonDown(1, {10, 10});
    Step();
    WindowInput::FocusLost();
    Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

} // namespace
