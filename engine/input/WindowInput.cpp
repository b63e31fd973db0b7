/*
 * Turns window events into screen events: a point goes through the current letterbox, then on to
 * DesktopPointer for the mouse or InputSimulator for fingers and the wheel. The buttons and
 * fingers that went down inside the frame are remembered, and only their releases (and finger
 * moves) are passed on. The gesture calls convert screen points to window points and feed them
 * back through the same mouse calls.
 */
#include "engine/input/WindowInput.h"

#include "engine/core/Engine.h"
#include "engine/input/DesktopPointer.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"

#include <algorithm>
#include <optional>
#include <set>

namespace engine {
namespace {
struct WindowInputState {
    // Empty until a size is set; until then the window follows the screen's size.
    std::optional<Vector2Int> window;
    std::set<int> buttons; // mouse buttons pressed inside the frame, not yet released
    // Fingers that went down inside the frame and are not yet lifted.
    std::set<int> fingers;
};

WindowInputState g_detachedWindowInput;

WindowInputState& WindowInputStateOf()
{
    if (Engine::HasCurrent()) return Engine::Current().Service<WindowInputState>();
    return g_detachedWindowInput;
}

Vector2 ToScreen(Vector2 windowPoint, bool* inside = nullptr)
{
    Vector2 p;
    bool in = WindowInput::View().ToScreen(windowPoint, p);
    if (inside) *inside = in;
    return p;
}

// In a 1920 x 1080 window (0.5, 0.5) becomes the window point (960, 540).
Vector2 FromNormalised(Vector2 n)
{
    Vector2Int w = WindowInput::WindowSize();
    return {n.x * float(w.x), n.y * float(w.y)};
}
} // namespace

void WindowInput::SetWindowSize(Vector2Int size) { WindowInputStateOf().window = size; }

Vector2Int WindowInput::WindowSize()
{
    auto& s = WindowInputStateOf();
    return s.window ? *s.window : Vector2Int{Screen::Width(), Screen::Height()};
}

Letterbox WindowInput::View() { return Letterbox::Fit({Screen::Width(), Screen::Height()}, WindowSize()); }

void WindowInput::MouseMove(Vector2 windowPoint) { DesktopPointer::Move(ToScreen(windowPoint)); }

void WindowInput::MouseButtonDown(int button, Vector2 windowPoint)
{
    bool inside = false;
    Vector2 p = ToScreen(windowPoint, &inside);
    if (!inside) {
        // The mouse still goes to the nearest frame pixel, but the button is neither recorded nor
        // passed on.
        DesktopPointer::Move(p);
        return;
    }
    WindowInputStateOf().buttons.insert(button);
    DesktopPointer::ButtonDown(button, p);
}

void WindowInput::MouseButtonUp(int button, Vector2 windowPoint)
{
    Vector2 p = ToScreen(windowPoint);
    // Nothing erased means the press fell on a bar or FocusLost has let it go, so this release
    // only moves the mouse, even inside the frame.
    if (WindowInputStateOf().buttons.erase(button) == 0) {
        DesktopPointer::Move(p);
        return;
    }
    DesktopPointer::ButtonUp(button, p);
}

void WindowInput::MouseWheel(Vector2 delta) { InputSimulator::MouseScroll(delta); }

void WindowInput::FingerDown(int fingerId, Vector2 n)
{
    bool inside = false;
    Vector2 p = ToScreen(FromNormalised(n), &inside);
    if (!inside) return;
    WindowInputStateOf().fingers.insert(fingerId);
    InputSimulator::TouchDown(fingerId, p);
}

void WindowInput::FingerMove(int fingerId, Vector2 n)
{
    if (WindowInputStateOf().fingers.count(fingerId)) InputSimulator::TouchMove(fingerId, ToScreen(FromNormalised(n)));
}

void WindowInput::FingerUp(int fingerId)
{
    if (WindowInputStateOf().fingers.erase(fingerId)) InputSimulator::TouchUp(fingerId);
}

void WindowInput::Tap(Vector2 screenPoint)
{
    const Vector2 at = View().ToWindow(screenPoint);
    MouseMove(at);
    MouseButtonDown(0, at);
    InputSimulator::NextFrame();
    MouseButtonUp(0, at);
}

void WindowInput::Drag(Vector2 from, Vector2 to, int steps) { DragThrough({from, to}, steps); }

// Two points with 4 steps give a press, then four frame breaks, each followed by a move to 1/4,
// 2/4, 3/4 and 4/4 of the way, then a last break and the release. A single point has no legs and
// is a plain click.
void WindowInput::DragThrough(const std::vector<Vector2>& screenPoints, int steps)
{
    if (screenPoints.empty()) return;
    const Letterbox view = View();
    std::vector<Vector2> points;
    for (Vector2 p : screenPoints) points.push_back(view.ToWindow(p));
    // At least one step, so the division below is never by zero and each leg gets its end point.
    steps = std::max(1, steps);
    MouseMove(points.front());
    MouseButtonDown(0, points.front());
    for (size_t leg = 1; leg < points.size(); ++leg)
        for (int i = 1; i <= steps; ++i) {
            InputSimulator::NextFrame();
            MouseMove(Vector2::LerpUnclamped(points[leg - 1], points[leg], float(i) / float(steps)));
        }
    InputSimulator::NextFrame();
    MouseButtonUp(0, points.back());
}

void WindowInput::Scroll(Vector2 screenPoint, Vector2 delta)
{
    MouseMove(View().ToWindow(screenPoint));
    MouseWheel(delta);
}

void WindowInput::FocusLost()
{
    auto& s = WindowInputStateOf();
    // Each recorded button is released before the set is emptied; a late MouseButtonUp then finds
    // no entry and only moves the mouse.
    for (int button : s.buttons) InputSimulator::MouseUp(button);
    s.buttons.clear();
    DesktopPointer::Release();
}

} // namespace engine
