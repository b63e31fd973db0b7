#pragma once
#include "engine/core/Rect.h"

#include <string>

namespace engine {

enum class KeyboardType { Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad, PhonePad, NamePhonePad, EmailAddress };
// What ended the keyboard's last input.
enum class KeyboardAction { None, Done, Next, Cancel };

// The on-screen keyboard. Headless nothing is drawn; text fields open and hide it, and the
// InputSimulator presses its done, next and cancel keys.
class TouchScreenKeyboard {
public:
    static void Open(KeyboardType type = KeyboardType::Default);
    static void Hide();
    static bool IsVisible();
    static KeyboardType Type();
    // The action key pressed this frame (None when none).
    static KeyboardAction ActionThisFrame();
    // The screen area the keyboard covers, in pixels; empty while it is hidden. Headless it is
    // whatever the platform (or a test) set.
    static Rect Area();
    static void SetArea(Rect area);
};

} // namespace engine
