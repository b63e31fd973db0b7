/*
 * Turns tagged text into styled runs, links and plain text in one left-to-right pass. The parser
 * keeps one pending run that carries both the style in force and the text gathered so far; a style
 * change flushes it first, so that each finished run has a single style. Opening tags push the
 * previous style on a stack and closing tags restore it. The helpers above the parser read tag
 * values, and when one rejects its value the whole tag is put back as literal text.
 */
#include "engine/ui/RichText.h"

#include "engine/core/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

namespace engine {

namespace {
// Works byte by byte. The cast is needed because tolower is undefined for negative values, which
// UTF-8 bytes above 127 can be in a signed char.
std::string Lower(std::string s)
{
    for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Trims first, so quotes with blanks around them are still found. Removes one pair at most, and
// only when both ends match; the size check keeps a lone quote from counting as both ends.
std::string Unquote(std::string v)
{
    v = std::string(Unicode::TrimWhiteSpace(v));
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
    return v;
}

// Tries the names first in any letter case, then hex digits with or without '#'. A wrong digit
// count returns false with `out` untouched.
bool ParseColor(const std::string& value, Color& out)
{
    static const std::map<std::string, Color> names{
        {"black", {0, 0, 0, 1}},       {"white", {1, 1, 1, 1}},       {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},    {"lime", {0, 1, 0, 1}},        {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},      {"orange", {1, 0.647f, 0, 1}}, {"purple", {0.5f, 0, 0.5f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},     {"brown", {0.647f, 0.165f, 0.165f, 1}},
    };
    if (auto it = names.find(Lower(value)); it != names.end()) {
        out = it->second;
        return true;
    }
    std::string hex = value;
    if (!hex.empty() && hex[0] == '#') hex = hex.substr(1);
    if (hex.size() == 3 || hex.size() == 4) { // #RGB(A): each digit doubled
        std::string wide;
        // "f80" becomes "ff8800", and "f808" becomes "ff880088".
        for (char c : hex) wide += std::string(2, c);
        hex = wide;
    }
    if (hex.size() != 6 && hex.size() != 8) return false;
    return Color::TryParseHtml(("#" + hex).c_str(), out);
}

// `base` is the text's own size and `current` the size in force at the tag. With base 20 and
// current 30, "150%" gives 30, "2em" gives 40, "+4" gives 34 and "12" or "12px" gives 12.
bool ParseSize(const std::string& value, float base, float current, float& out)
{
    if (value.empty()) return false;
    std::string v = value;
    // A leading sign makes the number a change to the current size, so "-5" is a step down and not
    // a negative size. Percent is tested before this below, so "+50%" is still half the base.
    bool percent = false, relative = v[0] == '+' || v[0] == '-';
    if (v.back() == '%') {
        percent = true;
        v.pop_back();
    } else if (v.size() > 2 && Lower(v.substr(v.size() - 2)) == "px") {
        v = v.substr(0, v.size() - 2);
    } else if (v.size() > 2 && Lower(v.substr(v.size() - 2)) == "em") {
        v = v.substr(0, v.size() - 2);
        char* end = nullptr;
        float em = std::strtof(v.c_str(), &end);
        // No digits at all, or anything left after the number, rejects the value.
        if (end == v.c_str() || *end) return false;
        out = em * base;
        // A negative em size is refused, while the other forms are clamped to 0 further down.
        return out >= 0;
    }
    char* end = nullptr;
    float n = std::strtof(v.c_str(), &end);
    if (end == v.c_str() || *end) return false;
    if (percent) out = base * n / 100.0f;
    else if (relative) out = current + n;
    else out = n;
    if (out < 0) out = 0;
    return true;
}

// The picture's name of a sprite tag: <sprite=id>, <sprite name="id"> or <sprite name=id>.
bool SpriteName(const std::string& inner, const std::string& name, std::string& value)
{
    // The caller's name is the text before '=', so it is exactly "sprite" for the short form and
    // "sprite name" for the long one.
    if (name == "sprite") return !value.empty();
    std::string rest = inner.substr(6);
    size_t start = rest.find_first_not_of(" \t");
    // Needs a blank after the first six letters, so a longer word such as "sprites" is not taken
    // for this tag.
    if (start == std::string::npos || start == 0) return false;
    rest = rest.substr(start);
    if (Lower(rest.substr(0, 4)) != "name") return false;
    size_t eq = rest.find('=');
    if (eq == std::string::npos) return false;
    value = Unquote(rest.substr(eq + 1));
    // Only the part up to the first space is the id: `name=coin size=2` gives "coin".
    size_t space = value.find(' ');
    if (space != std::string::npos) value = value.substr(0, space);
    return !value.empty();
}

} // namespace

// Empty text gives no run at all, as Parse does; tags are left as ordinary characters.
RichTextDocument RichText::Plain(const std::string& text)
{
    RichTextDocument doc;
    RichTextRun run;
    run.text = text;
    if (!text.empty()) doc.runs.push_back(run);
    doc.plainText = text;
    return doc;
}

RichTextDocument RichText::Parse(const std::string& text, float baseSize)
{
    RichTextDocument doc;
    RichTextRun current;
    std::vector<std::pair<std::string, RichTextRun>> stack; // tag name and the style before it
    int characters = 0;
    int openLink = -1;
    // Clears only the text, so the style carries on into the next run. Empty runs are never
    // stored, which makes repeated calls harmless.
    auto flush = [&] {
        if (current.text.empty()) return;
        doc.runs.push_back(current);
        current.text.clear();
    };
    // All visible text goes through here, which keeps the run, the plain text, the character count
    // and the open link's text in step. The count is in code points, not bytes, because link
    // ranges are.
    auto append = [&](const std::string& s) {
        current.text += s;
        doc.plainText += s;
        characters += int(Utf8::Length(s));
        if (openLink >= 0) doc.links[size_t(openLink)].text += s;
    };
    size_t i = 0;
    bool noparse = false;
    while (i < text.size()) {
        char c = text[i];
        if (c != '<') {
            size_t next = text.find('<', i);
            if (next == std::string::npos) next = text.size();
            append(text.substr(i, next - i));
            i = next;
            continue;
        }
        size_t close = text.find('>', i);
        if (close == std::string::npos) {
            // A '<' with no '>' after it cannot be a tag, so the rest of the text is literal.
            append(text.substr(i));
            break;
        }
        std::string body = text.substr(i + 1, close - i - 1);
        bool closing = !body.empty() && body[0] == '/';
        std::string inner = closing ? body.substr(1) : body;
        size_t eq = inner.find('=');
        // Names ignore letter case; the value keeps its case, since link and sprite ids may depend
        // on it.
        std::string name = Lower(Unquote(inner.substr(0, eq)));
        std::string value = eq == std::string::npos ? "" : Unquote(inner.substr(eq + 1));
        if (noparse) {
            if (closing && name == "noparse") {
                noparse = false;
                i = close + 1;
            } else {
                // Steps over the '<' alone, not the whole tag. In "a < b</noparse>" the first '<'
                // pairs with the last '>', and skipping to there would miss the closing tag.
                append("<");
                ++i;
            }
            continue;
        }
        bool known = true;
        if (closing) {
            // Searches from the top of the stack, so the innermost tag of that name is closed.
            auto it = std::find_if(stack.rbegin(), stack.rend(), [&](auto& e) { return e.first == name; });
            if (it == stack.rend()) known = false;
            else {
                flush();
                // Copied before the erase below destroys the entry.
                RichTextRun restored = it->second;
                if (name == "link" && openLink >= 0) {
                    doc.links[size_t(openLink)].lastCharacter = characters - 1;
                    openLink = -1;
                }
                // Drops the matched entry and everything opened after it. In "<b>x<i>y</b>z</i>"
                // the z is plain, and "</i>" finds no entry and stays as text.
                stack.erase(std::next(it).base(), stack.end());
                current = restored;
                current.text.clear();
            }
        } else if (name.rfind("sprite", 0) == 0 && SpriteName(inner, name, value)) {
            flush();
            // `append` writes only to `current`, so the picture's run is swapped in for one
            // character and flushed, and the style without the sprite is then put back. The
            // picture inherits the style around it.
            RichTextRun picture = current;
            picture.sprite = value;
            current.text.clear();
            std::swap(current, picture);
            append(RichText::SpriteCharacter);
            flush();
            current = picture;
        } else if (name == "br" && value.empty()) {
            append("\n");
        } else if (name == "noparse" && value.empty()) {
            noparse = true;
        } else {
            // Starts from the style in force and changes one part of it, so nested tags add up.
            RichTextRun next = current;
            next.text.clear();
            if (name == "b" && value.empty()) next.bold = true;
            else if (name == "i" && value.empty()) next.italic = true;
            else if (name == "u" && value.empty()) next.underline = true;
            else if (name == "s" && value.empty()) next.strikethrough = true;
            else if (name == "size") {
                float size;
                // A run size of 0 means the text's own size, so relative steps start from the base
                // then.
                if (!ParseSize(value, baseSize, current.size > 0 ? current.size : baseSize, size)) known = false;
                else next.size = size;
            } else if (name == "color") {
                Color col;
                if (!ParseColor(value, col)) known = false;
                else {
                    next.hasColor = true;
                    next.color = col;
                }
            } else if (name == "link") {
                flush();
                // A new link ends the one still open, so at most one link collects text. The last
                // character is inclusive: an empty link ends one before its first.
                if (openLink >= 0) doc.links[size_t(openLink)].lastCharacter = characters - 1;
                RichTextLink link;
                link.id = value;
                link.firstCharacter = characters;
                doc.links.push_back(link);
                // Kept as an index, since a pointer into the vector would not survive its growth.
                openLink = int(doc.links.size()) - 1;
                next.link = openLink;
            } else {
                known = false;
            }
            if (known) {
                flush();
                // Pushed after the flush, so the saved style holds no text.
                stack.emplace_back(name, current);
                current = next;
            }
        }
        if (!known) {
            // The tag goes back brackets and all, and counts towards the characters like other
            // text.
            append(text.substr(i, close - i + 1));
        }
        i = close + 1;
    }
    flush();
    // A link without a closing tag runs to the end of the text.
    if (openLink >= 0) doc.links[size_t(openLink)].lastCharacter = characters - 1;
    return doc;
}

// The base size affects only run sizes, so its value does not change the result.
std::string RichText::Strip(const std::string& text) { return Parse(text, 10).plainText; }

} // namespace engine
