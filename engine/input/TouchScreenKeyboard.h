#pragma once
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
};

} // namespace engine
