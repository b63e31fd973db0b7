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

// `word` at `i`, any letter case, not the end of a longer word.
bool StartsWithWord(std::string_view text, size_t i, std::string_view word)
{
    if (i + word.size() > text.size() || (i > 0 && IsAlnum(text[i - 1]))) return false;
    for (size_t k = 0; k < word.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(text[i + k])) != word[k]) return false;
    return true;
}

// Past what stands between a scheme word and its credential: blanks, "+", "%20", a colon or
// an equals sign, a line break (also escaped, as a JSON text writes it), an opening quote or
// bracket, and the word "token" ("bearer token abc...", "BEARER \"abc...\"").
size_t SkipSeparators(std::string_view text, size_t k)
{
    for (bool word = false;;) {
        if (k < text.size() && (text[k] == ' ' || text[k] == '\t' || text[k] == '+' || text[k] == ':' || text[k] == '=' ||
                                text[k] == '\r' || text[k] == '\n' || text[k] == '"' || text[k] == '\'' ||
                                text[k] == '<' || text[k] == '(' || text[k] == '['))
            ++k;
        else if (k + 1 < text.size() && text[k] == '\\' &&
                 (text[k + 1] == 'n' || text[k + 1] == 'r' || text[k + 1] == 't' || text[k + 1] == '"'))
            k += 2;
        else if (text.substr(k, 3) == "%20")
            k += 3;
        else if (!word && StartsWithWord(text, k, "token") && k + 5 < text.size() && !IsAlnum(text[k + 5]))
            k += 5, word = true;
        else
            return k;
    }
}

bool HasDigit(std::string_view text)
{
    for (char c : text)
        if (std::isdigit(static_cast<unsigned char>(c))) return true;
    return false;
}

int Base64Value(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+' || c == '-') return 62;
    if (c == '/' || c == '_') return 63;
    return -1;
}

// Whether `text` is Base64 of "user:password": printable once decoded, with a colon.
bool DecodesToCredentials(std::string_view text)
{
    while (!text.empty() && text.back() == '=') text.remove_suffix(1);
    unsigned bits = 0, buffer = 0;
    bool colon = false;
    for (char c : text) {
        int v = Base64Value(c);
        if (v < 0) return false;
        buffer = (buffer << 6) | unsigned(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            unsigned char byte = (buffer >> bits) & 0xFF;
            if (byte < 0x20 || byte == 0x7F) return false;
            colon |= byte == ':';
        }
    }
    return colon;
}

// A credential after "Bearer" or "Basic": long, or short with a digit in it, or (for Basic)
// what Base64 of "user:password" reads as. "The bearer of news" and "basic settings" stay.
bool LooksLikeCredential(std::string_view token, bool basic)
{
    if (token.size() >= 4 && (HasDigit(token) || token.back() == '=')) return true;
    if (basic) return token.size() >= 4 && DecodesToCredentials(token);
    return token.size() >= 8;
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
        const bool bearer = StartsWithWord(text, i, "bearer"), basic = !bearer && StartsWithWord(text, i, "basic");
        if (bearer || basic) {
            const size_t word = bearer ? 6 : 5;
            size_t k = SkipSeparators(text, i + word);
            if (k == i + word) continue;
            size_t end = RunOf(text, k, IsTokenChar);
            if (!LooksLikeCredential(text.substr(k, end - k), basic)) continue;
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
