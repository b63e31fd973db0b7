#include "httx/Loggers/ValueShapes.h"

#include <cctype>

namespace Httx::Loggers {

namespace {

bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsBase64Url(char c) { return IsAlnum(c) || c == '-' || c == '_'; }
bool IsTokenChar(char c) { return IsAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '+' || c == '/' || c == '=' || c == '%'; }

size_t RunOf(std::string_view text, size_t from, bool (*accept)(char))
{
    while (from < text.size() && accept(text[from])) ++from;
    return from;
}

// The end of a web token starting at `i`, or 0 when none starts there.
size_t JwtEnd(std::string_view text, size_t i)
{
    if (text.substr(i, 3) != "eyJ" || (i > 0 && IsBase64Url(text[i - 1]))) return 0;
    size_t header = RunOf(text, i, IsBase64Url);
    if (header - i < 8 || header >= text.size() || text[header] != '.') return 0;
    size_t payload = RunOf(text, header + 1, IsBase64Url);
    if (payload == header + 1) return 0;
    if (payload == text.size()) return payload; // cut after the payload
    if (text[payload] != '.') return 0;
    return RunOf(text, payload + 1, IsBase64Url);
}

bool StartsWithBearer(std::string_view text, size_t i)
{
    static constexpr std::string_view word = "bearer";
    if (i + word.size() > text.size() || (i > 0 && IsAlnum(text[i - 1]))) return false;
    for (size_t k = 0; k < word.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(text[i + k])) != word[k]) return false;
    return true;
}

} // namespace

std::string ValueShapes::Mask(std::string_view text, std::string_view mask)
{
    std::string out;
    size_t copied = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (size_t end = JwtEnd(text, i)) {
            out.append(text.substr(copied, i - copied));
            out += mask;
            copied = end;
            i = end - 1;
            continue;
        }
        if (StartsWithBearer(text, i)) {
            size_t k = i + 6;
            while (k < text.size()) {
                if (text[k] == ' ' || text[k] == '\t' || text[k] == '+') ++k;
                else if (text.substr(k, 3) == "%20") k += 3;
                else break;
            }
            if (k == i + 6) continue;
            size_t end = RunOf(text, k, IsTokenChar);
            // "the bearer of news" is no credential; tokens are long.
            if (end - k < 8) continue;
            out.append(text.substr(copied, k - copied));
            out += mask;
            copied = end;
            i = end - 1;
        }
    }
    out.append(text.substr(copied));
    return out;
}

std::vector<std::string> ValueShapes::Words(std::string_view name)
{
    std::vector<std::string> words;
    std::string word;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (!IsAlnum(c)) {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
            continue;
        }
        bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
        if (upper && i > 0 && std::islower(static_cast<unsigned char>(name[i - 1])) && !word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
        word += char(std::tolower(static_cast<unsigned char>(c)));
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

} // namespace Httx::Loggers
