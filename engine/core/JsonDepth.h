#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Nesting deeper than this is refused before parsing: parsed values are walked, copied and
// written back out recursively, and text from outside must not be able to exhaust the stack.
inline constexpr int kMaxJsonDepth = 256;

// What a document read from content (a scene, a prefab, a data asset, a text) may weigh, and one
// text field in it: far beyond anything a game holds, so that damaged content is refused before
// it is parsed instead of filling the memory.
inline constexpr size_t kMaxDocumentBytes = size_t(16) << 20;
inline constexpr size_t kMaxTextBytes = size_t(256) << 10;

// Why a document of `size` bytes is refused ("the <what> is ... bytes"); empty when it is within
// the bound.
inline std::string DocumentTooLarge(size_t size, std::string_view what = "document")
{
    if (size <= kMaxDocumentBytes) return {};
    return "the " + std::string(what) + " is " + std::to_string(size) + " bytes, more than the " +
           std::to_string(kMaxDocumentBytes) + " a document may hold";
}

// The deepest nesting of arrays and objects in `text`, counted in one pass without recursion
// (brackets inside strings do not count). Stops counting once past `stopAbove`.
inline int JsonDepth(std::string_view text, int stopAbove = kMaxJsonDepth)
{
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > deepest && (deepest = depth) > stopAbove) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0)
            --depth;
    }
    return deepest;
}

inline bool JsonDepthWithin(std::string_view text, int maxDepth = kMaxJsonDepth)
{
    return JsonDepth(text, maxDepth) <= maxDepth;
}

// A raw NUL byte: no JSON text holds one (inside a string it must be escaped), and the parser
// takes it for the end of the text, so a record followed by zeros (a write the disk cut off,
// padding) would read as whole. Every reader of stored JSON refuses a text with one.
inline bool HasNulByte(std::string_view text) { return text.find('\0') != std::string_view::npos; }

// Why a document read from content is refused before it is parsed (too large, or nested too
// deep for the readers that walk it); empty when it may be parsed. Every reader of content
// documents asks this first.
inline std::string DocumentRefused(std::string_view text)
{
    if (std::string large = DocumentTooLarge(text.size()); !large.empty()) return large;
    if (!JsonDepthWithin(text)) return "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return {};
}

} // namespace engine
