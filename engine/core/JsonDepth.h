#pragma once
#include <string_view>

namespace engine {

// Nesting deeper than this is refused before parsing: parsed values are walked, copied and
// written back out recursively, and text from outside must not be able to exhaust the stack.
inline constexpr int kMaxJsonDepth = 256;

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

} // namespace engine
