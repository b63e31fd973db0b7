#pragma once
#include "engine/core/Vector.h"
#include "engine/ui/RichText.h"

#include <vector>

namespace engine {

class Font;

struct TextGlyph {
    char32_t character = 0;
    float x = 0;       // left edge, from the left of its line
    float advance = 0;
    float size = 0;    // font size
    int run = 0;       // index into the document's runs
    int index = 0;     // code-point index in the plain text
    int line = 0;
};

struct TextLine {
    float width = 0;
    float height = 0; // line height times the line spacing
    float top = 0;    // distance from the top of the block
    int firstGlyph = 0;
    int glyphCount = 0;
};

struct TextLayout {
    std::vector<TextGlyph> glyphs;
    std::vector<TextLine> lines;
    Vector2 size; // widest line, total height
};

// How text measures. Until the renderer installs real font metrics, a character advances half
// the font size and a line is 1.2 font sizes high; all of the interface measures through here.
class TextMetrics {
public:
    using AdvanceFunction = float (*)(char32_t c, float fontSize, bool bold, const Font* font);
    using LineHeightFunction = float (*)(float fontSize, const Font* font);
    static void SetAdvanceFunction(AdvanceFunction function);
    static void SetLineHeightFunction(LineHeightFunction function);

    static float Advance(char32_t c, float fontSize, bool bold = false, const Font* font = nullptr);
    static float LineHeight(float fontSize, const Font* font = nullptr);

    // Breaks lines at "\n" and, with a wrap width above 0, at spaces (or inside a word longer
    // than the width).
    static TextLayout Layout(const RichTextDocument& document, float fontSize, float wrapWidth, float lineSpacing = 1,
                             const Font* font = nullptr, bool bold = false);
    static Vector2 Measure(const RichTextDocument& document, float fontSize, float wrapWidth, float lineSpacing = 1,
                           const Font* font = nullptr, bool bold = false);
};

} // namespace engine
