/*
 * Checks e-mail addresses, measures and capitalises strings, and formats timestamps, keeping no
 * state between calls. The address check splits at "@" and hands both sides to one dot splitter,
 * with a different test for the parts of each. The date formatter walks its pattern once,
 * replacing tokens and copying everything else.
 */
#include "shell/utils/Validator.h"

#include "engine/core/Utf8.h"

#include <cctype>
#include <ctime>
#include <algorithm>
#include <string_view>
#include <stdexcept>

namespace Velmora {

namespace {
// The cast is needed because isalnum is undefined for negative char values; the limit of 128 keeps
// out bytes of UTF-8 letters that a locale might accept.
bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 128; }
bool IsAtomChar(char c) { return IsAlnum(c) || std::string_view("!#$%&'*+/=?^_`{|}~-").find(c) != std::string_view::npos; }

// Dot-separated parts, none empty, each accepted by `part`.
template <class F>
bool DotSeparated(std::string_view text, size_t minParts, F part)
{
    size_t count = 0;
    for (;;) {
        size_t dot = text.find('.');
        // An empty part still reaches `part`, which has to reject it: "a..b" fails at its second
        // part, "".
        if (!part(text.substr(0, dot))) return false;
        ++count;
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    return count >= minParts;
}
} // namespace

bool Validator::IsValidEmailAddress(const std::string& emailAddress)
{
    // The whole input is one address: atoms of the local part, "@", then at least two domain
    // labels of letters, digits and inner hyphens; letters of either case.
    std::string_view text = emailAddress;
    size_t at = text.find('@');
    if (at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos) return false;
    bool local = DotSeparated(text.substr(0, at), 1, [](std::string_view atom) {
        return !atom.empty() && std::all_of(atom.begin(), atom.end(), IsAtomChar);
    });
    bool domain = DotSeparated(text.substr(at + 1), 2, [](std::string_view label) {
        // Emptiness is tested first, since front() and back() of an empty view are undefined.
        if (label.empty() || !IsAlnum(label.front()) || !IsAlnum(label.back())) return false;
        return std::all_of(label.begin(), label.end(), [](char c) { return IsAlnum(c) || c == '-'; });
    });
    return local && domain;
}

std::size_t StringExtensions::Utf16Length(const std::string& text)
{
    std::size_t units = 0;
    for (char32_t c : engine::Utf8::Decode(text)) units += c > 0xFFFF ? 2 : 1;
    return units;
}

std::string StringExtensions::FirstCharToUpper(const std::string& input)
{
    if (input.empty()) throw std::invalid_argument("input cannot be empty (Parameter 'input')");
    std::string out = input;
    out[0] = char(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

std::string UtilsDate::UnixToDate(int64_t timestamp, const std::string& convertFormat)
{
    std::time_t seconds = std::time_t(timestamp / 1000);
    // Division rounds toward zero, so a time before 1970 with a remainder needs one second less:
    // -1 ms gives 0, then -1, which is 23:59:59 on 1969-12-31.
    if (timestamp % 1000 < 0) --seconds;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    std::string out;
    for (size_t i = 0; i < convertFormat.size();) {
        // compare stops at the end of the string, so a token cut short there does not match and is
        // copied as plain text.
        auto starts = [&](const char* token) { return convertFormat.compare(i, std::char_traits<char>::length(token), token) == 0; };
        if (starts("yyyy")) { out += std::to_string(utc.tm_year + 1900); i += 4; }
        else if (starts("MM")) { out += two(utc.tm_mon + 1); i += 2; }
        else if (starts("dd")) { out += two(utc.tm_mday); i += 2; }
        else if (starts("HH")) { out += two(utc.tm_hour); i += 2; }
        else if (starts("mm")) { out += two(utc.tm_min); i += 2; }
        else if (starts("ss")) { out += two(utc.tm_sec); i += 2; }
        else out += convertFormat[i++];
    }
    return out;
}

} // namespace Velmora
