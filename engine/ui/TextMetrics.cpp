#include "engine/ui/TextMetrics.h"

#include "engine/core/Utf8.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {
std::atomic<TextMetrics::AdvanceFunction> g_advance{nullptr};
std::atomic<TextMetrics::LineHeightFunction> g_lineHeight{nullptr};
// Lines wrap at white space, except at the no-break spaces.
bool BreaksLine(char32_t c) { return Unicode::IsWhiteSpace(c) && c != 0xA0 && c != 0x2007 && c != 0x202F; }
} // namespace

void TextMetrics::SetAdvanceFunction(AdvanceFunction function) { g_advance = function; }
void TextMetrics::SetLineHeightFunction(LineHeightFunction function) { g_lineHeight = function; }

float TextMetrics::Advance(char32_t c, float fontSize, bool bold, const Font* font)
{
    if (c == U'\n') return 0;
    if (auto f = g_advance.load()) return f(c, fontSize, bold, font);
    return fontSize * 0.5f;
}

float TextMetrics::LineHeight(float fontSize, const Font* font)
{
    if (auto f = g_lineHeight.load()) return f(fontSize, font);
    return fontSize * 1.2f;
}

TextLayout TextMetrics::Layout(const RichTextDocument& doc, float fontSize, float wrapWidth, float lineSpacing,
                               const Font* font, bool bold)
{
    TextLayout layout;
    std::vector<TextGlyph>& g = layout.glyphs;
    int index = 0;
    for (size_t r = 0; r < doc.runs.size(); ++r) {
        const RichTextRun& run = doc.runs[r];
        float size = run.size > 0 ? run.size : fontSize;
        for (char32_t c : Utf8::Decode(run.text)) {
            TextGlyph glyph;
            glyph.character = c;
            glyph.size = size;
            // An inline sprite is a square of the run's size.
            glyph.advance = run.sprite.empty() ? Advance(c, size, bold || run.bold, font) : size;
            glyph.run = int(r);
            glyph.index = index++;
            g.push_back(glyph);
        }
    }
    // Assign lines: x positions restart at each break.
    int line = 0;
    float x = 0;
    size_t lineStart = 0;
    size_t lastSpace = size_t(-1);
    for (size_t i = 0; i < g.size(); ++i) {
        if (g[i].character == U'\n') {
            g[i].line = line;
            g[i].x = x;
            ++line;
            x = 0;
            lineStart = i + 1;
            lastSpace = size_t(-1);
            continue;
        }
        if (wrapWidth > 0 && x + g[i].advance > wrapWidth && i > lineStart && !BreaksLine(g[i].character)) {
            size_t breakAt = (lastSpace != size_t(-1) && lastSpace >= lineStart) ? lastSpace + 1 : i;
            ++line;
            x = 0;
            for (size_t k = breakAt; k < i; ++k) {
                g[k].line = line;
                g[k].x = x;
                x += g[k].advance;
            }
            lineStart = breakAt;
            lastSpace = size_t(-1);
        }
        g[i].line = line;
        g[i].x = x;
        x += g[i].advance;
        if (BreaksLine(g[i].character)) lastSpace = i;
    }
    int lineCount = line + 1;
    layout.lines.resize(size_t(lineCount));
    for (int l = 0; l < lineCount; ++l) layout.lines[size_t(l)].firstGlyph = -1;
    for (size_t i = 0; i < g.size(); ++i) {
        TextLine& tl = layout.lines[size_t(g[i].line)];
        if (tl.firstGlyph < 0) tl.firstGlyph = int(i);
        ++tl.glyphCount;
        if (g[i].character != U'\n') {
            // Trailing spaces at a wrap do not widen the line.
            bool trailingSpace = BreaksLine(g[i].character) && (i + 1 == g.size() || g[i + 1].line != g[i].line);
            if (!trailingSpace) tl.width = std::max(tl.width, g[i].x + g[i].advance);
        }
        tl.height = std::max(tl.height, LineHeight(g[i].size, font) * lineSpacing);
    }
    float top = 0;
    for (auto& tl : layout.lines) {
        if (tl.firstGlyph < 0) tl.firstGlyph = int(g.size());
        if (tl.height <= 0) tl.height = LineHeight(fontSize, font) * lineSpacing;
        tl.top = top;
        top += tl.height;
        layout.size.x = std::max(layout.size.x, tl.width);
    }
    layout.size.y = g.empty() ? 0 : top;
    return layout;
}

Vector2 TextMetrics::Measure(const RichTextDocument& doc, float fontSize, float wrapWidth, float lineSpacing,
                             const Font* font, bool bold)
{
    return Layout(doc, fontSize, wrapWidth, lineSpacing, font, bold).size;
}

} // namespace engine
