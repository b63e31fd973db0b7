#pragma once
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Rasterizer;
class Texture;
struct RasterState;

// A TrueType font rasterised on the processor. Sizes are em sizes in pixels.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Null (with a log line) when the file is missing or no font.
    static std::shared_ptr<Font> Load(const std::filesystem::path& path);
    static std::shared_ptr<Font> FromMemory(std::vector<unsigned char> data, std::string name);
    // The bundled open font (DejaVu Sans); null when it is not installed.
    static std::shared_ptr<Font> Default();

    const std::string& Name() const { return _name; }
    float Ascent(float size) const;
    float Descent(float size) const; // negative: below the baseline
    float LineHeight(float size) const;
    float Advance(char32_t codepoint, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;
    bool HasGlyph(char32_t codepoint) const;
    // Width of one line of UTF-8 text.
    float MeasureWidth(std::string_view utf8, float size) const;

    // A glyph's coverage bitmap as a texture (white texels, coverage in alpha), placed at
    // (offset.x, offset.y) from the pen with y up; advance in pixels.
    struct Glyph {
        std::shared_ptr<Texture> bitmap; // null for blank glyphs (spaces)
        Vector2 offset;
        float advance = 0;
    };
    const Glyph& GetGlyph(char32_t codepoint, int pixelSize);

    // Draws one line with its baseline starting at `pen` (target pixels). Returns the pen's
    // end x.
    float DrawLine(Rasterizer& raster, std::string_view utf8, Vector2 pen, float size, Color color,
                   const RasterState& state);
    // The box of the glyphs one line draws with its pen at (0, 0) (y up), spaces' advances
    // aside: what centring a text on a point centres.
    Rect InkBounds(std::string_view utf8, float size);

private:
    Font() = default;
    // Walks one line as it is drawn, handing each inked glyph and its target rect to `place`.
    template <class Place>
    float Lay(std::string_view utf8, Vector2 pen, float size, Place&& place);
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::string _name;
    std::mutex _mutex;
    std::map<std::pair<char32_t, int>, Glyph> _glyphs;
};

} // namespace engine
