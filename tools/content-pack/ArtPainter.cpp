#include "tools/content-pack/ArtPainter.h"
#include "tools/content-pack/EmojiFont.h"
#include "tools/content-pack/Parallel.h"
#include "tools/content-pack/ShapeKind.h"

#include "engine/core/Color.h"
#include "engine/core/Contrast.h"
#include "engine/render/Font.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture2D.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <set>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora::tools {

namespace {

using Json = nlohmann::json;
using engine::Color;
using engine::RasterVertex;
using engine::Vector2;

constexpr int kScale = 2;        // painted at twice the size, then averaged down
constexpr int kMaxSide = 4096;
constexpr int kCircleSegments = 96;
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The tint's colour at the picture's mean brightness; darker and lighter pixels keep their
// shading, the lightest turning to white.
void Tint(engine::DecodedImage& picture, Color tint)
{
    auto luma = [](const uint8_t* p) { return (0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255.0f; };
    float sum = 0, weight = 0;
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
        float a = picture.rgba[i + 3] / 255.0f;
        sum += luma(&picture.rgba[i]) * a, weight += a;
    }
    if (weight <= 0) return;
    const float mean = std::max(sum / weight, 0.05f);
    const float target[3] = {tint.r, tint.g, tint.b};
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
        float shade = luma(&picture.rgba[i]) / mean;
        for (int c = 0; c < 3; ++c) {
            float v = shade <= 1 ? target[c] * shade : target[c] + (1 - target[c]) * std::min(1.0f, shade - 1);
            picture.rgba[i + size_t(c)] = uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
        }
    }
}

// The picture's shape in one colour: its outline and holes kept, its colours gone.
void Silhouette(engine::DecodedImage& picture, Color colour)
{
    const uint8_t rgb[3] = {uint8_t(std::lround(colour.r * 255)), uint8_t(std::lround(colour.g * 255)),
                            uint8_t(std::lround(colour.b * 255))};
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
        for (int c = 0; c < 3; ++c) picture.rgba[i + size_t(c)] = rgb[c];
        picture.rgba[i + 3] = uint8_t(std::lround(picture.rgba[i + 3] * std::clamp(colour.a, 0.0f, 1.0f)));
    }
}

class Painter {
public:
    Painter(int width, int height, std::string where, std::vector<ArtText>* texts)
        : _width(width), _height(height), _where(std::move(where)), _canvas(width * kScale, height * kScale),
          _raster(_canvas), _texts(texts)
    {
        _raster.Clear(Color::Clear());
    }

    [[noreturn]] void Fail(const std::string& why) const { throw std::runtime_error(_where + ": " + why); }

    Color ColorOf(const Json& shape, const char* key = "color") const
    {
        Color c;
        if (!shape.contains(key) || !shape[key].is_string() || !Color::TryParseHtml(shape[key].get<std::string>().c_str(), c))
            Fail(std::string("\"") + key + "\" must be a colour such as \"#FFAA00\"");
        return c;
    }

    std::vector<float> Numbers(const Json& value, size_t count, const char* what) const
    {
        if (!value.is_array() || value.size() != count) Fail(std::string("\"") + what + "\" needs " + std::to_string(count) + " numbers");
        std::vector<float> out;
        for (auto& n : value) {
            if (!n.is_number()) Fail(std::string("\"") + what + "\" needs numbers");
            out.push_back(n.get<float>());
        }
        return out;
    }

    // From description pixels (top left, y down) to canvas pixels (bottom left, y up).
    Vector2 At(float x, float y) const { return {x * kScale, (float(_height) - y) * kScale}; }

    void Gradient(Color top, Color bottom)
    {
        RasterVertex quad[4] = {{At(0, 0), {0, 0}, top},
                                {At(float(_width), 0), {1, 0}, top},
                                {At(float(_width), float(_height)), {1, 1}, bottom},
                                {At(0, float(_height)), {0, 1}, bottom}};
        _raster.DrawQuad(quad, {});
    }

    // A polygon drawn as a fan about its centre, so star shapes come out right.
    void Fan(const std::vector<Vector2>& points, Color color)
    {
        Vector2 centre{0, 0};
        for (auto& p : points) centre = centre + p;
        centre = centre * (1.0f / float(points.size()));
        for (size_t i = 0; i < points.size(); ++i) {
            RasterVertex a{centre, {}, color}, b{points[i], {}, color}, c{points[(i + 1) % points.size()], {}, color};
            _raster.DrawTriangle(a, b, c, {});
        }
    }

    void Circle(float cx, float cy, float r, Color color)
    {
        std::vector<Vector2> points;
        for (int i = 0; i < kCircleSegments; ++i) {
            float t = float(i) * 2.0f * float(M_PI) / kCircleSegments;
            points.push_back(At(cx + r * std::cos(t), cy + r * std::sin(t)));
        }
        Fan(points, color);
    }

    void Rect(float x, float y, float w, float h, float radius, Color color)
    {
        radius = std::max(0.0f, std::min(radius, std::min(w, h) / 2));
        // The outline, a quarter circle at each corner; a rounded rectangle is convex.
        std::vector<Vector2> points;
        const float corners[4][3] = {{x + w - radius, y + radius, -90},
                                     {x + w - radius, y + h - radius, 0},
                                     {x + radius, y + h - radius, 90},
                                     {x + radius, y + radius, 180}};
        for (auto& c : corners)
            for (int i = 0; i <= kCircleSegments / 4; ++i) {
                float t = (c[2] + 90.0f * float(i) / (kCircleSegments / 4)) * float(M_PI) / 180.0f;
                points.push_back(At(c[0] + radius * std::cos(t), c[1] + radius * std::sin(t)));
            }
        Fan(points, color);
    }

    // At a baseline, or with `centred` the glyphs' box centred on (cx, y). With an `outline`,
    // the glyphs grown by that many pixels on every side, the same letters' stroke round them.
    // A `shadow` is not read on its own either: the same words laid over it are.
    void Text(const std::string& text, float cx, float baseline, float size, float fit, bool bold, bool centred, Color color,
              float outline = 0, bool shadow = false, bool guide = false)
    {
        auto font = bold ? engine::Font::Load(kBoldFont) : nullptr;
        if (!font) font = engine::Font::Default();
        if (!font) Fail("no font to draw \"" + text + "\" with (fonts-dejavu-core)");
        const Vector2 point = At(cx, baseline);
        float width = font->MeasureWidth(text, size * kScale);
        if (fit > 0 && width > fit * kScale) {
            // Shrunk to the width it must fit, about the same middle: digits stand about 0.72
            // of the size high, so their middle is 0.36 of it above the baseline.
            const float fitted = size * fit * kScale / width;
            baseline -= (size - fitted) * 0.36f;
            size = fitted;
            width = font->MeasureWidth(text, size * kScale);
        }
        Vector2 pen = At(cx, baseline);
        pen.x -= width / 2;
        if (centred) {
            // The box of what is inked, the pen at (0, 0), moved to the point; whole canvas
            // pixels, as the glyphs are placed.
            const engine::Rect ink = font->InkBounds(text, size * kScale);
            pen = {std::round(point.x - (ink.XMin() + ink.XMax()) / 2), std::round(point.y - (ink.YMin() + ink.YMax()) / 2)};
        }
        if (outline <= 0) {
            // A stroke (an outline) is not read on its own: the letters laid over it are.
            if (_texts && !shadow) {
                _texts->push_back(Measure(*font, text, pen, size, bold, color));
                _texts->back().guide = guide;
            }
            font->DrawLine(_raster, text, pen, size * kScale, color, {});
            return;
        }
        // The letters stamped round circles out to the outline's reach: their edge moved out
        // evenly, the strokes' own shapes kept (a larger letter's shapes move and thicken).
        const float reach = outline * kScale;
        const int rings = std::max(1, int(std::ceil(reach / 2)));
        for (int ring = rings; ring >= 1; --ring) {
            const float radius = reach * float(ring) / float(rings);
            const int steps = std::max(8, int(std::ceil(2 * float(M_PI) * radius / 1.5f)));
            for (int i = 0; i < steps; ++i) {
                const float t = 2 * float(M_PI) * float(i) / float(steps);
                font->DrawLine(_raster, text, {pen.x + radius * std::cos(t), pen.y + radius * std::sin(t)}, size * kScale,
                               color, {});
            }
        }
        font->DrawLine(_raster, text, pen, size * kScale, color, {});
    }

    // How letters drawn at `pen` stand on the canvas as it is before them: the ground under
    // every pixel they cover nearly whole, against the text's colour laid over it.
    ArtText Measure(engine::Font& font, const std::string& text, Vector2 pen, float size, bool bold, Color color)
    {
        ArtText measure{text, size, bold};
        const float pixels = size * kScale;
        const engine::Rect ink = font.InkBounds(text, pixels);
        const int x0 = int(std::floor(pen.x + ink.XMin())) - 1, y0 = int(std::floor(pen.y + ink.YMin())) - 1;
        const int w = int(std::ceil(ink.width)) + 3, h = int(std::ceil(ink.height)) + 3;
        if (ink.width <= 0 || ink.height <= 0) return measure;
        measure.left = (pen.x + ink.XMin()) / kScale;
        measure.top = float(_height) - (pen.y + ink.YMax()) / kScale;
        measure.width = ink.width / kScale;
        measure.height = ink.height / kScale;
        // The letters alone, white on clear: their coverage in alpha.
        engine::Texture2D letters(w, h);
        engine::Rasterizer raster(letters);
        raster.Clear(Color::Clear());
        font.DrawLine(raster, text, {pen.x - float(x0), pen.y - float(y0)}, pixels, Color::White(), {});
        const engine::Color32* cover = std::as_const(letters).Data();
        const engine::Color32* canvas = std::as_const(_canvas).Data();
        const int W = _width * kScale, H = _height * kScale;
        std::set<uint32_t> grounds;
        int inked = 0, clear = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int cx = x0 + x, cy = y0 + y;
                if (cover[size_t(y) * size_t(w) + size_t(x)].a < 230 || cx < 0 || cy < 0 || cx >= W || cy >= H) continue;
                ++inked;
                const engine::Color32 g = canvas[size_t(cy) * size_t(W) + size_t(cx)];
                if (g.a < 250) { // see-through: the ground is what the picture lies on
                    ++clear;
                    continue;
                }
                grounds.insert(uint32_t(g.r) << 16 | uint32_t(g.g) << 8 | g.b);
            }
        if (inked > 0) measure.onClear = float(clear) / float(inked);
        if (grounds.empty()) return measure;
        measure.lowest = 1e9f;
        for (const uint32_t key : grounds) {
            const Color ground(float(key >> 16) / 255, float((key >> 8) & 255) / 255, float(key & 255) / 255);
            const Color inkColour(color.r * color.a + ground.r * (1 - color.a), color.g * color.a + ground.g * (1 - color.a),
                                  color.b * color.a + ground.b * (1 - color.a));
            const float contrast = engine::ContrastRatio(inkColour, ground);
            measure.lowest = std::min(measure.lowest, contrast);
            measure.highest = std::max(measure.highest, contrast);
        }
        return measure;
    }

    // A picture of the emoji font, centred at (cx, cy), `size` pixels square; with a tint, its
    // shading kept and its hue replaced.
    void Emoji(const std::string& name, float cx, float cy, float size, const Color* tint, const Color* silhouette)
    {
        if (!(size >= 1 && size <= kMaxSide)) Fail("\"size\" of an emoji must lie in 1.." + std::to_string(kMaxSide));
        const int side = int(std::lround(size * kScale));
        engine::DecodedImage picture;
        try {
            picture = EmojiFont::Shared().Draw(name, side);
        } catch (const std::runtime_error& e) {
            Fail(e.what());
        }
        if (tint) Tint(picture, *tint);
        if (silhouette) Silhouette(picture, *silhouette);
        // Written in place: an RGBA32 texture keeps every texel as it is given, and a large
        // emoji's second copy of its pixels cost as much as the copying.
        engine::Texture2D texture(side, side);
        // A texel is the picture's four bytes in the same order, so rows are copied whole.
        static_assert(sizeof(engine::Color32) == 4 && std::is_trivially_copyable_v<engine::Color32>);
        engine::Color32* texels = texture.Data();
        for (int y = 0; y < side; ++y) // the texture's rows run from the bottom
            std::memcpy(texels + size_t(y) * size_t(side), &picture.rgba[size_t(side - 1 - y) * size_t(side) * 4],
                        size_t(side) * 4);
        Vector2 centre = At(cx, cy);
        // Whole canvas pixels and one texel each, so nothing is filtered twice.
        engine::RasterState state;
        state.texture = &texture;
        state.pointFilter = true;
        const float left = std::round(centre.x - float(side) / 2), bottom = std::round(centre.y - float(side) / 2);
        _raster.DrawRect({left, bottom, float(side), float(side)}, {0, 0, 1, 1}, Color::White(), state);
    }

    std::string Png()
    {
        // The canvas holds premultiplied colour: an alpha blend of a straight colour over a
        // premultiplied pixel is the premultiplied "over". Box-filtered so, then divided by its
        // alpha into the straight colour a picture file holds (weighting it by its alpha again
        // turned see-through colours grey). Read in place, and the canvas let go before the
        // encoding, a large picture's memory is its canvas. Averaged straight into the
        // picture's RGBA32 texture, which keeps each texel as written.
        const engine::Color32* big = std::as_const(_canvas).Data();
        engine::Texture2D result(_width, _height);
        engine::Color32* small = result.Data();
        const int W = _width * kScale;
        for (int y = 0; y < _height; ++y)
            for (int x = 0; x < _width; ++x) {
                float r = 0, g = 0, b = 0, a = 0;
                for (int dy = 0; dy < kScale; ++dy)
                    for (int dx = 0; dx < kScale; ++dx) {
                        auto& p = big[size_t(y * kScale + dy) * size_t(W) + size_t(x * kScale + dx)];
                        r += p.r, g += p.g, b += p.b, a += p.a;
                    }
                auto& out = small[size_t(y) * size_t(_width) + size_t(x)];
                auto straight = [a](float c) { return uint8_t(std::min(255.0f, c * 255.0f / a + 0.5f)); };
                if (a > 0) out = engine::Color32(straight(r), straight(g), straight(b),
                                                 uint8_t(a / (kScale * kScale) + 0.5f));
                else out = engine::Color32(0, 0, 0, 0);
            }
        _canvas.Destroy();
        auto png = result.EncodeToPNG();
        if (png.empty()) Fail("PNG encoding failed");
        return std::string(png.begin(), png.end());
    }

private:
    int _width, _height;
    std::string _where;
    engine::Texture2D _canvas;
    engine::Rasterizer _raster;
    std::vector<ArtText>* _texts;
};

int Side(const Json& art, const char* key, const std::string& where)
{
    if (!art.contains(key) || !art[key].is_number_integer()) throw std::runtime_error(where + ": \"" + key + "\" must be a whole number");
    int side = art[key].get<int>();
    if (side <= 0 || side > kMaxSide) throw std::runtime_error(where + ": \"" + key + "\" must lie in 1.." + std::to_string(kMaxSide));
    return side;
}

} // namespace

std::string PaintArt(std::string_view text, const std::string& where, std::vector<ArtText>* texts)
{
    Json art = Json::parse(text.begin(), text.end(), nullptr, false);
    if (art.is_discarded() || !art.is_object()) throw std::runtime_error(where + " is not a JSON object");
    const int width = Side(art, "width", where), height = Side(art, "height", where);
    // Pictures painted side by side share this much: the canvas at twice the size, then the
    // picture itself twice over while it is encoded.
    static MemoryBudget canvases(size_t(160) << 20);
    const auto hold = canvases.Take(size_t(width) * size_t(height) * 4 * (kScale * kScale + 2));
    Painter painter(width, height, where, texts);
    if (art.contains("gradient")) {
        auto& g = art["gradient"];
        painter.Gradient(painter.ColorOf(g, "top"), painter.ColorOf(g, "bottom"));
    }
    const Json shapes = art.value("shapes", Json::array());
    // A text laid again over itself a few pixels off: the first is the second's shadow.
    auto shadowed = [&](size_t i) {
        if (i + 1 >= shapes.size() || !shapes[i + 1].is_object()) return false;
        const Json &under = shapes[i], &over = shapes[i + 1];
        if (over.value("text", Json()) != under["text"] || over.value("size", 32.0f) != under.value("size", 32.0f)) return false;
        const char* key = under.contains("centre") ? "centre" : "at";
        if (!over.contains(key) || !over[key].is_array() || !under[key].is_array() || over[key].size() != 2 || under[key].size() != 2)
            return false;
        const float reach = under.value("size", 32.0f) / 8;
        for (size_t k = 0; k < 2; ++k)
            if (!over[key][k].is_number() || !under[key][k].is_number() ||
                std::abs(over[key][k].get<float>() - under[key][k].get<float>()) > reach)
                return false;
        return true;
    };
    for (size_t i = 0; i < shapes.size(); ++i) {
        const Json& shape = shapes[i];
        const ShapeKind kind = ShapeKindOf(shape, i, where);
        if (kind == ShapeKind::Emoji) {
            auto at = painter.Numbers(shape["at"], 2, "at");
            std::optional<Color> tint;
            if (shape.contains("tint")) tint = painter.ColorOf(shape, "tint");
            std::optional<Color> silhouette;
            if (shape.contains("silhouette")) silhouette = painter.ColorOf(shape, "silhouette");
            painter.Emoji(shape["emoji"], at[0], at[1], shape.value("size", 64.0f), tint ? &*tint : nullptr,
                          silhouette ? &*silhouette : nullptr);
            continue;
        }
        Color color = painter.ColorOf(shape);
        switch (kind) {
        case ShapeKind::Circle: {
            auto c = painter.Numbers(shape["circle"], 3, "circle");
            painter.Circle(c[0], c[1], c[2], color);
            break;
        }
        case ShapeKind::Rect: {
            auto r = painter.Numbers(shape["rect"], 4, "rect");
            painter.Rect(r[0], r[1], r[2], r[3], shape.value("radius", 0.0f), color);
            break;
        }
        case ShapeKind::Polygon: {
            std::vector<Vector2> points;
            for (auto& p : shape["polygon"]) {
                auto xy = painter.Numbers(p, 2, "polygon");
                points.push_back(painter.At(xy[0], xy[1]));
            }
            painter.Fan(points, color);
            break;
        }
        case ShapeKind::Text: {
            const bool centred = shape.contains("centre");
            auto at = painter.Numbers(shape[centred ? "centre" : "at"], 2, centred ? "centre" : "at");
            const float outline = shape.value("outline", 0.0f);
            if (!(outline >= 0 && outline <= 64)) painter.Fail("\"outline\" of a text must lie in 0..64 pixels");
            painter.Text(shape["text"], at[0], at[1], shape.value("size", 32.0f), shape.value("fit", 0.0f),
                         shape.value("bold", false), centred, color, outline, shadowed(i), shape.value("guide", false));
            break;
        }
        case ShapeKind::Emoji: break;
        }
    }
    return painter.Png();
}

} // namespace velmora::tools
