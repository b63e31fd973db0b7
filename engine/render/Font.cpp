/*
 * Loads TrueType data through stb_truetype, measures text from its metrics and draws it from a
 * cache of glyph bitmaps. Load reads the bytes and hands them to FromMemory, which builds the
 * font. DrawLine and InkBounds both walk the text with Lay, which takes its glyphs from GetGlyph,
 * so the measured box matches the drawn pixels.
 */
#include "engine/render/Font.h"

#include "engine/core/Utf8.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
struct GlyphTexture final : Texture {
    GlyphTexture(int w, int h, const unsigned char* coverage) : Texture(w, h, TextureFormat::RGBA32)
    {
        // Needs w * h coverage bytes in the texture's own row order. The texels are white so that
        // the draw colour alone sets the tint.
        for (size_t i = 0; i < _pixels.size(); ++i) _pixels[i] = Color32(255, 255, 255, coverage[i]);
        _filter = FilterMode::Point;
        _wrap = TextureWrapMode::Clamp;
    }
};
} // namespace

struct Font::Impl {
    // The stbtt_fontinfo points into these bytes, so they must stay unchanged and in place as long
    // as the font lives.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
    // Pixels per font unit, with the size taken as the em square: at 2048 units per em, size 16
    // gives 1/128, so 1024 units become 8 pixels.
    float Scale(float size) const { return stbtt_ScaleForMappingEmToPixels(&info, size); }
};

// Defined here because destroying the unique_ptr needs the complete Impl.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path)
{
    auto bytes = Files::Read(path);
    if (!bytes) {
        Log::Error("Font not found: " + path.string());
        return nullptr;
    }
    return FromMemory(std::vector<unsigned char>(bytes->begin(), bytes->end()), path.stem().string());
}

std::shared_ptr<Font> Font::FromMemory(std::vector<unsigned char> data, std::string name)
{
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<Font> font(new Font());
    font->_impl = std::make_unique<Impl>();
    // The bytes move to their final home before stbtt_InitFont, which keeps the pointer it is
    // given.
    font->_impl->data = std::move(data);
    font->_name = std::move(name);
    auto& impl = *font->_impl;
    // stb_truetype gets a pointer without a length, so data this short has to be turned away
    // before it reads.
    if (impl.data.size() < 12) {
        Log::Error("Not a font: " + font->_name);
        return nullptr;
    }
    int offset = stbtt_GetFontOffsetForIndex(impl.data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl.info, impl.data.data(), offset)) {
        Log::Error("Not a font: " + font->_name);
        return nullptr;
    }
    stbtt_GetFontVMetrics(&impl.info, &impl.ascent, &impl.descent, &impl.lineGap);
    return font;
}

std::shared_ptr<Font> Font::Default()
{
    // Loaded on the first call and kept for the process, a null result included: a failed load is
    // not tried again.
    static std::shared_ptr<Font> font = Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    return font;
}

float Font::Ascent(float size) const { return float(_impl->ascent) * _impl->Scale(size); }
float Font::Descent(float size) const { return float(_impl->descent) * _impl->Scale(size); }
float Font::LineHeight(float size) const
{
    // The descent is negative, so subtracting it adds: 1900 - (-480) + 0 gives 2380 units.
    return float(_impl->ascent - _impl->descent + _impl->lineGap) * _impl->Scale(size);
}

float Font::Advance(char32_t cp, float size) const
{
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&_impl->info, int(cp), &adv, &lsb);
    return float(adv) * _impl->Scale(size);
}

float Font::Kerning(char32_t a, char32_t b, float size) const
{
    return float(stbtt_GetCodepointKernAdvance(&_impl->info, int(a), int(b))) * _impl->Scale(size);
}

bool Font::HasGlyph(char32_t cp) const { return stbtt_FindGlyphIndex(&_impl->info, int(cp)) != 0; }

float Font::MeasureWidth(std::string_view utf8, float size) const
{
    std::u32string text = Utf8::Decode(utf8);
    float w = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        w += Advance(text[i], size);
        // Kerning belongs to a pair, so the last character adds none.
        if (i + 1 < text.size()) w += Kerning(text[i], text[i + 1], size);
    }
    return w;
}

const Font::Glyph& Font::GetGlyph(char32_t cp, int pixelSize)
{
    // The lock covers lookup, rasterising and insertion. The returned reference stays valid after
    // it is released, because std::map nodes do not move and no entry is erased.
    std::lock_guard lock(_mutex);
    auto key = std::make_pair(cp, pixelSize);
    auto it = _glyphs.find(key);
    if (it != _glyphs.end()) return it->second;
    Glyph g;
    float scale = _impl->Scale(float(pixelSize));
    int adv = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&_impl->info, int(cp), &adv, &lsb);
    g.advance = float(adv) * scale;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    // Outside 1 to 2047 pixels no bitmap is made, but the glyph is still cached with its advance.
    unsigned char* bits = pixelSize > 0 && pixelSize < 2048
                              ? stbtt_GetCodepointBitmap(&_impl->info, scale, scale, int(cp), &w, &h, &xoff, &yoff)
                              : nullptr;
    if (bits && w > 0 && h > 0) {
        // The bitmap comes top row first; textures keep row 0 at the bottom.
        std::vector<unsigned char> flipped(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y)
            std::copy(bits + size_t(y) * size_t(w), bits + size_t(y + 1) * size_t(w),
                      flipped.begin() + long(size_t(h - 1 - y) * size_t(w)));
        g.bitmap = std::make_shared<GlyphTexture>(w, h, flipped.data());
        // stb measures yoff from the baseline down to the bitmap's top row. The offset wanted is
        // that of the bottom edge with y up: yoff -9 and height 11 give -2, two pixels below the
        // baseline.
        g.offset = {float(xoff), float(-(yoff + h))};
    }
    if (bits) stbtt_FreeBitmap(bits, nullptr);
    return _glyphs.emplace(key, std::move(g)).first->second;
}

template <class Place>
float Font::Lay(std::string_view utf8, Vector2 pen, float size, Place&& place)
{
    std::u32string text = Utf8::Decode(utf8);
    int px = int(std::lround(size));
    float x = pen.x;
    float baseline = std::round(pen.y);
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        // A missing character is drawn as U+FFFD, or as a question mark if the font lacks that
        // too. Missing white space is left alone so that it shows no replacement mark.
        if (!HasGlyph(cp) && !Unicode::IsWhiteSpace(cp)) cp = HasGlyph(U'\uFFFD') ? U'\uFFFD' : U'?';
        const Glyph& g = GetGlyph(cp, px);
        if (g.bitmap)
            place(g, Rect(std::round(x) + g.offset.x, baseline + g.offset.y, float(g.bitmap->Width()),
                          float(g.bitmap->Height())));
        // The pen keeps its fraction and only the drawn position is rounded, so errors do not add
        // up: advances of 7.4 draw at 0, 7 and 15.
        x += g.advance;
        if (i + 1 < text.size()) x += Kerning(text[i], text[i + 1], float(px));
    }
    return x;
}

float Font::DrawLine(Rasterizer& raster, std::string_view utf8, Vector2 pen, float size, Color color,
                     const RasterState& base)
{
    return Lay(utf8, pen, size, [&](const Glyph& g, Rect at) {
        RasterState state = base;
        state.texture = g.bitmap.get();
        // The target rect is on whole pixels and has the bitmap's size, so each texel lands on one
        // pixel and needs no filtering.
        state.pointFilter = true;
        raster.DrawRect(at, Rect(0, 0, 1, 1), color, state);
    });
}

Rect Font::InkBounds(std::string_view utf8, float size)
{
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    Lay(utf8, {0, 0}, size, [&](const Glyph&, Rect at) {
        // The first rect replaces the zeros instead of being merged with them, else the box would
        // always include the pen's origin. With no inked glyph the result is an empty rect at the
        // origin.
        if (!any) x0 = at.XMin(), y0 = at.YMin(), x1 = at.XMax(), y1 = at.YMax();
        else x0 = std::min(x0, at.XMin()), y0 = std::min(y0, at.YMin()), x1 = std::max(x1, at.XMax()), y1 = std::max(y1, at.YMax());
        any = true;
    });
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

} // namespace engine
