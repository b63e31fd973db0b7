#pragma once
#include "engine/core/Color.h"

#include <string>
#include <vector>

namespace engine {

// A stretch of text with one style.
struct RichTextRun {
    std::string text; // UTF-8, tags removed
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    float size = 0; // font size; 0 means the text's own
    bool hasColor = false;
    Color color;
    int link = -1; // index into the links
    // An inline picture from the text's sprite set: the run's text is one U+FFFC, as wide as
    // the run's size.
    std::string sprite;
};

// A <link="id">...</link> span; characters are code-point indices into the plain text.
struct RichTextLink {
    std::string id;
    std::string text;
    int firstCharacter = 0;
    int lastCharacter = -1;
};

struct RichTextDocument {
    std::vector<RichTextRun> runs;
    std::vector<RichTextLink> links;
    std::string plainText;
};

// Rich-text tags: <b>, <i>, <u>, <s>, <size=N> (pixels, "N%" of the base size, "+N"/"-N"),
// <color=#RRGGBB[AA]|#RGB|name>, <link="id"> (or <link=id>), <br>, <noparse>,
// <sprite name="id"> (or <sprite=id>; no closing tag). The text keeps
// its tags; parsing gives the runs to draw and the links to hit. Unknown or broken tags stay
// in the text as written.
class RichText {
public:
    // The character an inline sprite takes in the plain text.
    static constexpr const char* SpriteCharacter = "\xEF\xBF\xBC";

    static RichTextDocument Parse(const std::string& text, float baseSize);
    // The text without recognised tags.
    static std::string Strip(const std::string& text);
    // One run with the whole text, for text without rich-text support.
    static RichTextDocument Plain(const std::string& text);
};

} // namespace engine
