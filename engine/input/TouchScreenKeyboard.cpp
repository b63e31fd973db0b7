/*
 * Opens, hides and describes the on-screen keyboard by reading and writing fields of the current
 * InputState; nothing is kept here.
 */
#include "engine/input/TouchScreenKeyboard.h"

#include "engine/input/InputState.h"

namespace engine {

using detail::InputState;

void TouchScreenKeyboard::Open(KeyboardType type)
{
    auto& s = InputState::Current();
    s.keyboardVisible = true;
    s.keyboardType = type;
}

// Clears only the flag, so Type() still answers with the type last opened.
void TouchScreenKeyboard::Hide() { InputState::Current().keyboardVisible = false; }
bool TouchScreenKeyboard::IsVisible() { return InputState::Current().keyboardVisible; }
KeyboardType TouchScreenKeyboard::Type() { return InputState::Current().keyboardType; }
KeyboardAction TouchScreenKeyboard::ActionThisFrame() { return InputState::Current().keyboardAction; }

Rect TouchScreenKeyboard::Area()
{
    auto& s = InputState::Current();
    // An area set while hidden is kept and is reported once the keyboard opens.
    return s.keyboardVisible ? s.keyboardArea : Rect();
}

void TouchScreenKeyboard::SetArea(Rect area) { InputState::Current().keyboardArea = area; }

} // namespace engine
