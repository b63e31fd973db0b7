#pragma once
#include "engine/core/Vector.h"

namespace engine {

// A desktop's mouse fed in as a phone's finger: the window sends its mouse here (mapped to the
// screen by WindowInput), and the left button is touch 0 as well as mouse button 0, so what
// reads touches (games, drag handlers) works with a mouse. Other buttons are the mouse's only.
// Points are screen pixels, y up. The event system takes touches first, so one press is never
// handled twice.
class DesktopPointer {
public:
    static void Move(Vector2 screenPoint);
    // button: 0 left, 1 right, 2 middle.
    static void ButtonDown(int button, Vector2 screenPoint);
    static void ButtonUp(int button, Vector2 screenPoint);
    // The window lost the pointer (focus gone, mouse left while pressed): a held touch is cancelled.
    static void Release();
    static bool IsTouching();
};

} // namespace engine
