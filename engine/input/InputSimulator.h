#pragma once
#include "engine/core/Vector.h"
#include "engine/input/KeyCode.h"
#include "engine/input/TouchScreenKeyboard.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// Feeds input to the frame loop: tests, the command-line input script and the window call it.
// Calls queue events; each frame's Input phase applies queued events in order until a frame
// break (NextFrame) or until an event cannot share the frame with one already applied (a
// finger or button that went down this frame cannot go up in it, and so on); the rest waits
// for the next frame. So "TouchDown, TouchUp, Step, Step" is a tap seen over two frames.
class InputSimulator {
public:
    static void TouchDown(int fingerId, Vector2 screenPoint);
    static void TouchMove(int fingerId, Vector2 screenPoint);
    static void TouchUp(int fingerId);
    static void TouchCancel(int fingerId);

    static void MouseMove(Vector2 screenPoint);
    static void MouseDown(int button = 0);
    static void MouseUp(int button = 0);
    static void MouseScroll(Vector2 delta);

    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    // Down, a frame break, up.
    static void KeyPress(KeyCode key);
    // Characters for InputString (UTF-8).
    static void TypeText(const std::string& text);
    // What a keyboard sends for one key: its down (after Shift's when `shift`), the text it
    // types, and a frame later its up. KeyCode::None sends the text alone.
    static void KeyStroke(KeyCode key, const std::string& text, bool shift = false);
    // Types `text` key by key, a stroke a frame, each with the key that types its character
    // ("\n" is Return, "\b" Backspace).
    static void TypeKeys(const std::string& text);
    // The on-screen keyboard's done, next or cancel key.
    static void KeyboardKey(KeyboardAction action);

    // Holds a named axis at `value` (raw and smoothed) until cleared.
    static void SetAxis(const std::string& name, float value);
    static void ClearAxis(const std::string& name);
    static void ButtonDown(const std::string& name);
    static void ButtonUp(const std::string& name);

    // Ends the current frame's batch: later events apply `frames` frames later.
    static void NextFrame(int frames = 1);

    // Sequences over several frames: a tap is down, break, up; a drag is down, `steps` moves
    // (one a frame) and up. A drag through points is one press at the first, `steps` moves along
    // each leg to the next, and the release at the last.
    static void Tap(Vector2 screenPoint, int fingerId = 0);
    static void Drag(Vector2 from, Vector2 to, int steps = 5, int fingerId = 0);
    static void DragThrough(const std::vector<Vector2>& points, int steps = 5, int fingerId = 0);
    static void Click(Vector2 screenPoint, int button = 0);

    // The screen point at the centre of a named object ("Canvas/Panel/Button" paths work):
    // a UI object's rectangle centre, else its position through the main camera. False (with
    // a log line) when no active object has that name or no point is known for it.
    static bool ScreenPointOf(const std::string& objectName, Vector2& point);
    static bool ScreenPointOf(SceneObject* object, Vector2& point);
    static bool TouchDownOn(int fingerId, const std::string& objectName);
    static bool TouchMoveTo(int fingerId, const std::string& objectName);
    static bool TapOn(const std::string& objectName, int fingerId = 0);
    static bool DragTo(const std::string& fromObject, const std::string& toObject, int steps = 5, int fingerId = 0);
    static bool MouseMoveTo(const std::string& objectName);
    static bool ClickOn(const std::string& objectName, int button = 0);

    // Finds the screen point of an object; the UI adds one for rect transforms. Resolvers are
    // asked in order of priority (higher first), then the world position through the camera.
    using ScreenPointResolver = std::function<bool(SceneObject* object, Vector2& point)>;
    static int AddScreenPointResolver(ScreenPointResolver resolver, int priority = 0);
    static void RemoveScreenPointResolver(int id);

    // Events still waiting for a frame.
    static int PendingCount();
    static void ClearPending();
};

} // namespace engine
