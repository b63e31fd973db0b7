/*
 * Keeps two sides of one engine's input apart: a queue of events still to be applied, and the
 * polled fields that describe the current frame. Queue only appends, so the polled fields stay as
 * they are until the private frame step applies the events. The state refers to its Engine by
 * reference and cannot be copied, so the engine has to outlive it.
 */
#pragma once
// Internal to engine/input: the per-engine input state behind Input and InputSimulator.
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchScreenKeyboard.h"

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Engine;

namespace detail {

// One record serves every kind of event, and `kind` tells which of the other fields count. `kind`
// has no default and must be set by whoever builds the event.
struct InputEvent {
    enum class Kind {
        TouchDown, TouchMove, TouchUp, TouchCancel,
        MouseMove, MouseDown, MouseUp, MouseScroll,
        KeyDown, KeyUp, Text, KeyboardKey,
        AxisSet, AxisClear, ButtonDown, ButtonUp,
        FrameBreak,
    };
    Kind kind;
    // Finger for touches, button for the mouse, KeyboardAction as an int for KeyboardKey, number
    // of frames for FrameBreak.
    int id = 0;
    // A screen point, except for MouseScroll, where it holds the scroll delta.
    Vector2 point;
    KeyCode key = KeyCode::None;
    std::string text;
    float value = 0;
};

struct AxisDefinition {
    std::vector<KeyCode> positive;
    std::vector<KeyCode> negative;
    enum class Source { Keys, MouseX, MouseY, Scroll } source = Source::Keys;
    // Running state stored beside the definition, so a newly built definition starts at 0.
    float smoothed = 0;
};

class InputState {
public:
    explicit InputState(Engine& engine);
    ~InputState();
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    static InputState& Current();

    void Queue(InputEvent event) { _queue.push_back(std::move(event)); }
    // Frame breaks are queue entries too and are counted.
    int PendingCount() const { return int(_queue.size()); }
    // Drops waiting releases along with everything else: a key already held stays in keysHeld
    // until another up is queued and applied.
    void ClearPending() { _queue.clear(); }

    // Polled state of this frame.
    std::vector<Touch> touches;
    bool multiTouch = true;
    bool simulateMouseWithTouches = true;
    Vector2 mouse, mouseDelta;
    bool mousePresent = false;
    // This and the two arrays below are indexed by mouse button, so only 0 to 2 are valid.
    bool held[3] = {false, false, false};
    bool down[3] = {false, false, false};
    bool up[3] = {false, false, false};
    Vector2 scroll;
    std::set<KeyCode> keysHeld, keysDown, keysUp;
    std::string inputString;
    std::set<std::string> buttonsHeld, buttonsDown, buttonsUp;
    std::map<std::string, AxisDefinition> axes;
    std::map<std::string, std::vector<KeyCode>> buttons;
    std::map<std::string, float> axisOverrides;
    std::set<std::string> warnedAxes;
    KeyboardAction keyboardAction = KeyboardAction::None;
    bool keyboardVisible = false;
    KeyboardType keyboardType = KeyboardType::Default;
    Rect keyboardArea;

    float AxisRaw(const std::string& name);
    bool ButtonState(const std::string& name, int which); // 0 held, 1 down, 2 up
    void ResetAxes();

private:
    void BeginFrame();
    // False when the event has to wait for the next frame.
    bool Apply(const InputEvent& e, double now);
    bool MouseEventsThisFrame() const { return _mouseEventThisFrame; }
    void DefineDefaults();

    Engine& _engine;
    int _callback = 0;
    std::deque<InputEvent> _queue;
    std::set<int> _ignoredFingers;      // fingers down while multi-touch was off
    std::map<int, double> _lastChange;  // finger -> time of its last change
    // The defaults stand for no tap so far.
    struct LastTap { double time = -1; Vector2 point; int count = 0; };
    LastTap _lastTap;
    int _mouseFinger = -1; // finger driving the simulated mouse
    bool _mouseEventThisFrame = false;
};

} // namespace detail
} // namespace engine
