/*
 * Translates between key codes, their names and the characters they type on a US keyboard. Names
 * are looked up in both directions in one table that is built once. Character lookups use
 * arithmetic on the enum's consecutive runs (letters, digits) plus two small tables for
 * punctuation and shifted digits. Renumbering or reordering those runs in the enum would silently
 * break both kinds of lookup.
 */
#include "engine/input/KeyCode.h"

#include <cctype>
#include <map>

namespace engine {
namespace {
// The table is filled on the first call and is constant afterwards, so the returned reference
// stays valid and later calls cost no rebuild.
const std::map<std::string, KeyCode>& Names()
{
    static const std::map<std::string, KeyCode> names = [] {
        std::map<std::string, KeyCode> m{
            {"None", KeyCode::None}, {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab},
            {"Clear", KeyCode::Clear}, {"Return", KeyCode::Return}, {"Pause", KeyCode::Pause},
            {"Escape", KeyCode::Escape}, {"Space", KeyCode::Space}, {"Quote", KeyCode::Quote},
            {"Comma", KeyCode::Comma}, {"Minus", KeyCode::Minus}, {"Period", KeyCode::Period},
            {"Slash", KeyCode::Slash}, {"Semicolon", KeyCode::Semicolon}, {"Equals", KeyCode::Equals},
            {"LeftBracket", KeyCode::LeftBracket}, {"Backslash", KeyCode::Backslash},
            {"RightBracket", KeyCode::RightBracket}, {"BackQuote", KeyCode::BackQuote},
            {"Delete", KeyCode::Delete}, {"KeypadPeriod", KeyCode::KeypadPeriod},
            {"KeypadDivide", KeyCode::KeypadDivide}, {"KeypadMultiply", KeyCode::KeypadMultiply},
            {"KeypadMinus", KeyCode::KeypadMinus}, {"KeypadPlus", KeyCode::KeypadPlus},
            {"KeypadEnter", KeyCode::KeypadEnter}, {"UpArrow", KeyCode::UpArrow},
            {"DownArrow", KeyCode::DownArrow}, {"RightArrow", KeyCode::RightArrow},
            {"LeftArrow", KeyCode::LeftArrow}, {"Insert", KeyCode::Insert}, {"Home", KeyCode::Home},
            {"End", KeyCode::End}, {"PageUp", KeyCode::PageUp}, {"PageDown", KeyCode::PageDown},
            {"RightShift", KeyCode::RightShift}, {"LeftShift", KeyCode::LeftShift},
            {"RightControl", KeyCode::RightControl}, {"LeftControl", KeyCode::LeftControl},
            {"RightAlt", KeyCode::RightAlt}, {"LeftAlt", KeyCode::LeftAlt},
        };
        // These loops rely on consecutive enum values: "Alpha3" becomes 48 + 3 = 51 and "Keypad3"
        // becomes 256 + 3 = 259.
        for (int i = 0; i < 10; ++i) {
            m["Alpha" + std::to_string(i)] = KeyCode(int(KeyCode::Alpha0) + i);
            m["Keypad" + std::to_string(i)] = KeyCode(int(KeyCode::Keypad0) + i);
        }
        for (int i = 0; i < 26; ++i) m[std::string(1, char('A' + i))] = KeyCode(int(KeyCode::A) + i);
        // Names count from 1 but offsets from 0, so "F1" is 282 and "F12" is 293.
        for (int i = 0; i < 12; ++i) m["F" + std::to_string(i + 1)] = KeyCode(int(KeyCode::F1) + i);
        for (int i = 0; i < 7; ++i) m["Mouse" + std::to_string(i)] = KeyCode(int(KeyCode::Mouse0) + i);
        return m;
    }();
    return names;
}
} // namespace

// Single letters and digits are computed without the table, which is why "a" and "A" both give 97
// and "7" gives 55, the same as "Alpha7". Longer names must match the table's case exactly:
// "Space" is found, "space" gives KeyCode::None.
KeyCode KeyCodeFromName(const std::string& name)
{
    if (name.size() == 1) {
        char c = name[0];
        // The cast matters because std::isalpha is undefined for negative values, which a plain
        // char can hold for bytes outside ASCII.
        if (std::isalpha(static_cast<unsigned char>(c))) return KeyCode(int(KeyCode::A) + (std::tolower(c) - 'a'));
        if (std::isdigit(static_cast<unsigned char>(c))) return KeyCode(int(KeyCode::Alpha0) + (c - '0'));
    }
    auto it = Names().find(name);
    return it == Names().end() ? KeyCode::None : it->second;
}

namespace {
// Punctuation keys: the character without and with Shift.
struct PunctuationKey {
    KeyCode key;
    char plain, shifted;
};
// Read in both directions: by character in KeyForCharacter and by key in KeyText.
constexpr PunctuationKey kPunctuation[] = {
    {KeyCode::Space, ' ', ' '},         {KeyCode::Minus, '-', '_'},        {KeyCode::Equals, '=', '+'},
    {KeyCode::Period, '.', '>'},        {KeyCode::Comma, ',', '<'},        {KeyCode::Slash, '/', '?'},
    {KeyCode::Semicolon, ';', ':'},     {KeyCode::Quote, '\'', '"'},       {KeyCode::LeftBracket, '[', '{'},
    {KeyCode::RightBracket, ']', '}'},  {KeyCode::Backslash, '\\', '|'},   {KeyCode::BackQuote, '`', '~'},
};
// The digits' row with Shift, from 0 to 9.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";
} // namespace

// Control characters need their own cases because the codes differ or have no table entry: '\n' is
// 10 while Return is 13.
CharacterKey KeyForCharacter(char32_t c)
{
    if (c >= U'a' && c <= U'z') return {KeyCode(int(KeyCode::A) + int(c - U'a')), false};
    if (c >= U'A' && c <= U'Z') return {KeyCode(int(KeyCode::A) + int(c - U'A')), true};
    if (c >= U'0' && c <= U'9') return {KeyCode(int(KeyCode::Alpha0) + int(c - U'0')), false};
    if (c == U'\n') return {KeyCode::Return, false};
    if (c == U'\b') return {KeyCode::Backspace, false};
    if (c == U'\t') return {KeyCode::Tab, false};
    // The index in the string is the digit, so '%' at index 5 gives Alpha5 with Shift. Stopping at
    // 10 leaves out the string's terminator, so a null character finds no key.
    for (int i = 0; i < 10; ++i)
        if (c == char32_t(kShiftedDigits[i])) return {KeyCode(int(KeyCode::Alpha0) + i), true};
    for (const auto& p : kPunctuation) {
        // The plain character is tested first, so a space, which is the same in both columns, is
        // reported without Shift.
        if (c == char32_t(p.plain)) return {p.key, false};
        if (c == char32_t(p.shifted)) return {p.key, true};
    }
    return {};
}

// The reverse of KeyForCharacter for unshifted characters. Keypad keys, Tab and others outside the
// three groups give an empty string.
std::string KeyText(KeyCode key)
{
    const int k = int(key);
    if (k >= int(KeyCode::A) && k <= int(KeyCode::Z)) return std::string(1, char('a' + (k - int(KeyCode::A))));
    if (k >= int(KeyCode::Alpha0) && k <= int(KeyCode::Alpha9)) return std::string(1, char('0' + (k - int(KeyCode::Alpha0))));
    for (const auto& p : kPunctuation)
        if (p.key == key) return std::string(1, p.plain);
    return {};
}

// Searches the table by value, entry by entry. A code without a name comes back as its decimal
// number, which KeyCodeFromName does not turn back into that code.
std::string KeyCodeName(KeyCode key)
{
    for (auto& [name, code] : Names())
        if (code == key) return name;
    return std::to_string(int(key));
}

} // namespace engine
