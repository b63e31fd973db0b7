#pragma once
#include "engine/core/Vector.h"
#include "engine/input/Letterbox.h"

#include <vector>

namespace engine {

// A desktop window's pointer, given in the window's own pixels (y down), brought to the screen
// through the letterbox the window shows its frames in, then handed on as the desktop's mouse
// and finger (DesktopPointer). The window feeds its mouse and touch events here; tests feed
// the same calls for a window of a chosen size, so their events take the window's road. The
// window size is the one last set; until then it is the screen's own size. Values belong to
// the current engine.
class WindowInput {
public:
    static void SetWindowSize(Vector2Int size);
    static Vector2Int WindowSize();
    // The screen's current frame as the window shows it.
    static Letterbox View();

    static void MouseMove(Vector2 windowPoint);
    // A press on a bar is not the app's: it, and its release, are dropped.
    static void MouseButtonDown(int button, Vector2 windowPoint);
    static void MouseButtonUp(int button, Vector2 windowPoint);
    static void MouseWheel(Vector2 delta);
    // Fingers at normalised window coordinates (0 .. 1 from the top left).
    static void FingerDown(int fingerId, Vector2 normalisedPoint);
    static void FingerMove(int fingerId, Vector2 normalisedPoint);
    static void FingerUp(int fingerId);
    // The window lost focus: a held press is cancelled.
    static void FocusLost();

    // A person's gestures at screen points, sent as the window's mouse at the window points
    // that show them, so they meet the letterbox as a real mouse does: a click of the left
    // button (down, a frame break, up), a drag (down, one move a frame, up; through points, one
    // press with `steps` moves along each leg) and a wheel turn with the mouse over a point.
    static void Tap(Vector2 screenPoint);
    static void Drag(Vector2 from, Vector2 to, int steps = 5);
    static void DragThrough(const std::vector<Vector2>& screenPoints, int steps = 5);
    static void Scroll(Vector2 screenPoint, Vector2 delta);
};

} // namespace engine
