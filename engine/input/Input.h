#pragma once
#include "engine/core/Vector.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

// The polled input of the current frame: touches, mouse, keys, named axes and buttons. The
// state changes only at the start of a frame (the Input phase), from whatever the window or
// the InputSimulator queued since; between frames it reads the same.
class Input {
public:
    // Touches, in the order their fingers went down.
    static int TouchCount();
    // The touch at `index`; the empty record (with an error in the log) when out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();
    static bool TouchSupported() { return true; }
    // With multi-touch off, only the first finger down is reported; the others are ignored
    // until they lift.
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    // When on (the default), the first touch also drives the mouse position and button 0, so
    // code that polls the mouse works on a touch screen. Such a mouse does not count as present.
    static bool SimulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool enabled);

    // Pixels from the bottom left of the screen; z is 0.
    static Vector3 MousePosition();
    static Vector2 MousePositionDelta();
    // True once a real mouse (not one simulated from touches) has been used.
    static bool MousePresent();
    // Buttons: 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 MouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKey();
    static bool AnyKeyDown();
    // The phone's back button (Escape on a keyboard).
    static bool BackKeyDown() { return GetKeyDown(KeyCode::Escape); }
    // Characters typed this frame (UTF-8); a backspace is "\b" and the return key "\n".
    static const std::string& InputString();

    // Named axes: "Horizontal" and "Vertical" (arrow keys and WASD), "Mouse X", "Mouse Y",
    // "Mouse ScrollWheel". GetAxis is smoothed, GetAxisRaw is -1, 0 or 1 for keys.
    // An unknown name logs an error once and reads 0.
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name);
    // Named buttons: "Submit" (Return, keypad Enter), "Cancel" (Escape), "Jump" (Space), "Fire1"
    // (left Control, mouse 0), "Fire2", "Fire3", and every axis above (any of its keys). Names
    // pressed through InputSimulator::ButtonDown count too.
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    static bool HasAxis(const std::string& name);
    // Adds or replaces a key axis / a button.
    static void DefineAxis(const std::string& name, std::initializer_list<KeyCode> positive,
                           std::initializer_list<KeyCode> negative);
    static void DefineButton(const std::string& name, std::initializer_list<KeyCode> keys);
    // Sets every smoothed axis to 0 until keys change.
    static void ResetInputAxes();
};

} // namespace engine
