/*
 * Reads and writes UTF-8 one code point at a time, and trims Unicode white space on top of that.
 * The decoding loops go through Next, which moves a byte offset past one sequence and reports a
 * fault as U+FFFD instead of failing. It consumes at least one byte per call, so the loops end.
 * The encoders go through Append, and no state is kept between calls.
 */
#include "engine/core/Utf8.h"

#include <cstdint>

namespace engine {

namespace Utf8 {

char32_t Next(std::string_view text, std::size_t& offset)
{
    const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
    const std::size_t n = text.size();
    std::uint8_t c = s[offset];
    if (c < 0x80) {
        ++offset;
        return c;
    }
    int need = 0;
    // The narrower ranges shut out what the continuation bits alone would let pass: after E0 a
    // byte under A0 makes an overlong form, after ED one over 9F a surrogate, after F0 one under
    // 90 an overlong form, and after F4 one over 8F a value beyond U+10FFFF.
    std::uint8_t lo = 0x80, hi = 0xBF; // allowed range of the second byte
    char32_t cp = 0;
    if (c >= 0xC2 && c <= 0xDF) need = 1, cp = c & 0x1F;
    else if (c == 0xE0) need = 2, lo = 0xA0, cp = c & 0x0F;
    else if (c >= 0xE1 && c <= 0xEC) need = 2, cp = c & 0x0F;
    else if (c == 0xED) need = 2, hi = 0x9F, cp = c & 0x0F;
    else if (c >= 0xEE && c <= 0xEF) need = 2, cp = c & 0x0F;
    else if (c == 0xF0) need = 3, lo = 0x90, cp = c & 0x07;
    else if (c >= 0xF1 && c <= 0xF3) need = 3, cp = c & 0x07;
    else if (c == 0xF4) need = 3, hi = 0x8F, cp = c & 0x07;
    // Moved on before the tail is checked, so a stray continuation byte or a lead such as C0 costs
    // one byte and the caller still advances.
    ++offset;
    if (need == 0) return Replacement;
    for (int k = 0; k < need; ++k) {
        // A byte that does not fit is left unread and starts the next sequence: E2 82 41 gives one
        // U+FFFD, then 'A'.
        std::uint8_t min = k == 0 ? lo : 0x80, max = k == 0 ? hi : 0xBF;
        // The valid prefix read so far is one maximal subpart: one replacement for all of it.
        if (offset >= n || s[offset] < min || s[offset] > max) return Replacement;
        // For E2 82 AC, cp goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (s[offset] & 0x3F);
        ++offset;
    }
    return cp;
}

std::u32string Decode(std::string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out.push_back(Next(text, i));
    return out;
}

std::size_t Length(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) Next(text, i);
    return count;
}

namespace {
// Whether the sequence just read was a real U+FFFD (three bytes EF BF BD) rather than a
// replaced fault.
bool IsEncodedReplacement(std::string_view text, std::size_t start, std::size_t end)
{
    // Length alone does not settle it: F0 9F 98 cut short is also three bytes long.
    return end - start == 3 && text.substr(start, 3) == "\xEF\xBF\xBD";
}
} // namespace

bool IsValid(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        std::size_t start = i;
        if (Next(text, i) == Replacement && !IsEncodedReplacement(text, start, i)) return false;
    }
    return true;
}

std::string Sanitize(std::string_view text)
{
    if (IsValid(text)) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t start = i;
        char32_t cp = Next(text, i);
        // One faulty byte becomes three here, so the result may outgrow what was reserved.
        if (cp == Replacement && !IsEncodedReplacement(text, start, i)) Append(out, Replacement);
        else out.append(text.substr(start, i - start));
    }
    return out;
}

void Append(std::string& out, char32_t c)
{
    // Next accepts no sequence for these values; replacing them keeps the output decodable.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = Replacement;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::string Encode(char32_t codePoint)
{
    std::string out;
    Append(out, codePoint);
    return out;
}

std::string Encode(std::u32string_view codePoints)
{
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) Append(out, c);
    return out;
}

} // namespace Utf8

namespace Unicode {

bool IsWhiteSpace(char32_t c)
{
    if (c <= 0x20) return c == 0x20 || (c >= 0x09 && c <= 0x0D);
    if (c < 0x85) return false;
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view TrimWhiteSpace(std::string_view text)
{
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t next = begin;
        if (!IsWhiteSpace(Utf8::Next(text, next))) break;
        begin = next;
    }
    std::size_t end = begin;
    // Next reads forwards only, so end moves past each code point that is not white space and
    // inner spaces stay: " a b " gives begin 1 and end 4. With nothing but white space both equal
    // the size and the result is empty.
    for (std::size_t i = begin; i < text.size();) {
        bool space = IsWhiteSpace(Utf8::Next(text, i));
        if (!space) end = i;
    }
    return text.substr(begin, end - begin);
}

} // namespace Unicode

} // namespace engine
