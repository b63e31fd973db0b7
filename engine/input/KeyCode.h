#pragma once
#include <string>

namespace engine {

// Keyboard keys and mouse buttons. Values follow the usual engine numbering, so key codes read
// from files and scripts keep their meaning. On phones the back button arrives as Escape.
enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Clear = 12,
    Return = 13,
    Pause = 19,
    Escape = 27,
    Space = 32,
    Quote = 39,
    Comma = 44,
    Minus = 45,
    Period = 46,
    Slash = 47,
    Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Semicolon = 59,
    Equals = 61,
    LeftBracket = 91,
    Backslash = 92,
    RightBracket = 93,
    BackQuote = 96,
    A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod = 266,
    KeypadDivide = 267,
    KeypadMultiply = 268,
    KeypadMinus = 269,
    KeypadPlus = 270,
    KeypadEnter = 271,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Insert = 277,
    Home = 278,
    End = 279,
    PageUp = 280,
    PageDown = 281,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    Mouse0 = 323, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6,
};

// "A", "Space", "Escape", "Return", "LeftArrow", "Alpha1", "Mouse0"... as written in the enum;
// also the single characters "a".."z" and "0".."9". KeyCode::None when unknown.
KeyCode KeyCodeFromName(const std::string& name);
std::string KeyCodeName(KeyCode key);

// The key that types a character on a US keyboard, and whether Shift is held for it. A
// character no key types (beyond ASCII) has KeyCode::None: it arrives as text only, as an
// input method sends it.
struct CharacterKey {
    KeyCode key = KeyCode::None;
    bool shift = false;
};
CharacterKey KeyForCharacter(char32_t c);
// The text a key types without Shift: "a" for A, "1" for Alpha1, " " for Space; empty for
// keys that type none (Return and Backspace edit rather than type).
std::string KeyText(KeyCode key);

} // namespace engine
