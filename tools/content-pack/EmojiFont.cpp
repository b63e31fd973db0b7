/*
 * Turns an emoji's name into a square RGBA picture of a requested size, using the colour bitmaps
 * of a font read through FreeType. A draw looks under the lock for a finished picture, failing
 * that fetches the font's bitmap, scales it outside the lock in two filter passes and locks again
 * to keep the result. The font face and both caches are shared between threads, so drawing touches
 * them only with the mutex held. Every failure raised here is a std::runtime_error.
 */
#include "tools/content-pack/EmojiFont.h"
#include "tools/content-pack/EmojiNames.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace velmora::tools {

struct EmojiFont::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face goes first, because closing the library also frees its faces. The null checks cover
    // a constructor that threw halfway, since this member is already built by then.
    ~Library()
    {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

// Mitchell-Netravali (B = C = 1/3): smooth without visible ringing, support 2.
float Mitchell(float x)
{
    x = std::fabs(x);
    constexpr float B = 1.0f / 3, C = 1.0f / 3;
    if (x < 1) return ((12 - 9 * B - 6 * C) * x * x * x + (-18 + 12 * B + 6 * C) * x * x + (6 - 2 * B)) / 6;
    // This outer part dips below zero, about -0.035 at x = 1.5, so filtered values can leave 0..1
    // and the caller has to clamp them.
    if (x < 2) return ((-B - 6 * C) * x * x * x + (6 * B + 30 * C) * x * x + (-12 * B - 48 * C) * x + (8 * B + 24 * C)) / 6;
    return 0;
}

struct Tap {
    int first = 0;
    std::vector<float> weights;
};

// For each output sample, the input samples it reads and their weights. Shrinking widens the
// filter by the ratio, so every input pixel is averaged in.
std::vector<Tap> Taps(int in, int out)
{
    const float ratio = float(in) / float(out);
    const float widen = std::max(1.0f, ratio);
    std::vector<Tap> taps(static_cast<size_t>(out));
    for (int o = 0; o < out; ++o) {
        // Lines up pixel centres rather than edges. From 4 samples to 2, output 0 has its centre
        // at 0.5 and a reach of 4, so -4..5 is cut to inputs 0..3.
        float centre = (float(o) + 0.5f) * ratio - 0.5f;
        int lo = int(std::floor(centre - 2 * widen)), hi = int(std::ceil(centre + 2 * widen));
        lo = std::max(lo, 0);
        hi = std::min(hi, in - 1);
        Tap& tap = taps[size_t(o)];
        tap.first = lo;
        float sum = 0;
        for (int i = lo; i <= hi; ++i) {
            float w = Mitchell((float(i) - centre) / widen);
            tap.weights.push_back(w);
            sum += w;
        }
        // Makes the weights add up to 1. Without this, samples near an edge, whose taps were cut
        // off, would come out too dark or too bright.
        if (sum != 0)
            for (auto& w : tap.weights) w /= sum;
    }
    return taps;
}

// One output pixel of a pass: the taps' input pixels, `stride` floats apart, weighted. The sums
// stay in registers, each channel added up in the taps' order.
inline void Filter(const Tap& tap, const float* s, size_t stride, float* d)
{
    const float* weight = tap.weights.data();
    float r = 0, g = 0, b = 0, a = 0;
    for (size_t k = 0, n = tap.weights.size(); k < n; ++k) {
        const float* p = s + k * stride;
        const float w = weight[k];
        r += p[0] * w, g += p[1] * w, b += p[2] * w, a += p[3] * w;
    }
    d[0] = r, d[1] = g, d[2] = b, d[3] = a;
}

// Premultiplied RGBA (top first) to w x h, separable: rows, then columns. Each output pixel goes
// to put(x, y, rgba) as it is made, so the scaled picture is never held in floats.
template <typename Put>
void Resample(const std::vector<float>& src, int sw, int sh, int w, int h, Put&& put)
{
    // The row pass changes only the width, so the picture in between is w wide but still sh high.
    auto across = Taps(sw, w), down = Taps(sh, h);
    // Every float is written before it is read.
    auto mid = std::make_unique_for_overwrite<float[]>(size_t(w) * size_t(sh) * 4);
    for (int y = 0; y < sh; ++y) {
        const float* row = src.data() + size_t(y) * size_t(sw) * 4;
        float* d = mid.get() + size_t(y) * size_t(w) * 4;
        for (int x = 0; x < w; ++x, d += 4) {
            const Tap& tap = across[size_t(x)];
            Filter(tap, row + size_t(tap.first) * 4, 4, d);
        }
    }
    float pixel[4];
    for (int y = 0; y < h; ++y) {
        const Tap& tap = down[size_t(y)];
        const float* rows = mid.get() + size_t(tap.first) * size_t(w) * 4;
        for (int x = 0; x < w; ++x) {
            // The stride is one whole row of the picture in between, which makes the same filter
            // run down a column.
            Filter(tap, rows + size_t(x) * 4, size_t(w) * 4, pixel);
            put(x, y, pixel);
        }
    }
}

[[noreturn]] void Fail(const std::string& why) { throw std::runtime_error(why); }

} // namespace

EmojiFont& EmojiFont::Shared()
{
    // Built on the first call, with other threads waiting for it. If the constructor throws, the
    // next call tries again.
    static EmojiFont font(kDefaultPath);
    return font;
}

EmojiFont::EmojiFont(const std::string& path) : _ft(std::make_unique<Library>()), _path(path)
{
    if (FT_Init_FreeType(&_ft->library) != 0) Fail("FreeType does not start");
    if (FT_New_Face(_ft->library, path.c_str(), 0, &_ft->face) != 0)
        Fail("no colour emoji font at " + path + " (Debian's fonts-noto-color-emoji)");
    if (!FT_HAS_COLOR(_ft->face) || !FT_HAS_FIXED_SIZES(_ft->face) || FT_Select_Size(_ft->face, 0) != 0)
        Fail(path + " has no colour bitmap strike");
}

EmojiFont::~EmojiFont() = default;

// Draw calls this with the mutex held, which the map and the face's single glyph slot both need.
// The shared pointer lets the caller go on reading the pixels after unlocking.
EmojiFont::Picture EmojiFont::Strike(char32_t codepoint, std::string_view name)
{
    if (auto found = _strikes.find(name); found != _strikes.end()) return found->second;
    FT_Face face = _ft->face;
    FT_UInt glyph = FT_Get_Char_Index(face, FT_ULong(codepoint));
    if (glyph == 0) Fail(_path + " has no picture for \"" + std::string(name) + "\"");
    if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0 || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        Fail(_path + ": the picture for \"" + std::string(name) + "\" is no colour bitmap");
    // This bitmap belongs to the face and the next glyph load replaces it, hence the copy below.
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    engine::DecodedImage image;
    image.width = int(bitmap.width);
    image.height = int(bitmap.rows);
    image.hasAlpha = true;
    image.rgba.resize(size_t(image.width) * size_t(image.height) * 4);
    for (int y = 0; y < image.height; ++y) {
        // Rows lie pitch bytes apart, which need not equal width * 4.
        const uint8_t* row = bitmap.buffer + ptrdiff_t(y) * bitmap.pitch;
        for (int x = 0; x < image.width; ++x) {
            uint8_t* d = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
            const uint8_t* s = row + x * 4; // premultiplied BGRA
            d[0] = s[2], d[1] = s[1], d[2] = s[0], d[3] = s[3];
        }
    }
    Picture picture = std::make_shared<const engine::DecodedImage>(std::move(image));
    _strikes.emplace(std::string(name), picture);
    return picture;
}

engine::DecodedImage EmojiFont::Draw(std::string_view name, int side)
{
    if (side <= 0 || side > 8192) Fail("an emoji's size must lie in 1..8192");
    Key key(std::string(name), side);
    auto codepoint = EmojiCodepoint(name);
    if (!codepoint) Fail("unknown emoji \"" + std::string(name) + "\"; known: " + EmojiNameList());
    Picture strike;
    {
        std::lock_guard lock(_mutex);
        if (auto found = _drawnAt.find(key); found != _drawnAt.end()) {
            // A hit moves to the front, so the back stays the least recently used. Splicing keeps
            // list iterators valid, so the index needs no update.
            _drawn.splice(_drawn.begin(), _drawn, found->second);
            Picture kept = found->second->second;
            return *kept;
        }
        strike = Strike(*codepoint, name);
    }
    const engine::DecodedImage& source = *strike;

    // Fitted into the square with the aspect kept; drawn outside the lock, so threads resample
    // side by side.
    const float fit = float(side) / float(std::max(source.width, source.height));
    // A 100 x 50 bitmap at side 64 has fit 0.64 and becomes 64 x 32, with 16 empty rows above it.
    // The minimum of 1 keeps a very thin picture from vanishing.
    const int w = std::max(1, int(std::lround(float(source.width) * fit)));
    const int h = std::max(1, int(std::lround(float(source.height) * fit)));
    std::vector<float> premultiplied(source.rgba.size());
    for (size_t i = 0; i < source.rgba.size(); ++i) premultiplied[i] = float(source.rgba[i]) / 255.0f;

    engine::DecodedImage image;
    image.width = side;
    image.height = side;
    image.hasAlpha = true;
    image.rgba.assign(size_t(side) * size_t(side) * 4, 0);
    const int left = (side - w) / 2, top = (side - h) / 2;
    Resample(premultiplied, source.width, source.height, w, h, [&](int x, int y, const float* s) {
        float a = std::clamp(s[3], 0.0f, 1.0f);
        // Leaves the pixel at its initial zeros and avoids dividing by zero below.
        if (a <= 0) return;
        uint8_t* d = &image.rgba[(size_t(y + top) * size_t(side) + size_t(x + left)) * 4];
        // Undoes the premultiplication: red 0.25 at alpha 0.5 is stored as 128 with alpha 128.
        for (int c = 0; c < 3; ++c) d[c] = uint8_t(std::lround(std::clamp(s[c] / a, 0.0f, 1.0f) * 255));
        d[3] = uint8_t(std::lround(a * 255));
    });

    const size_t bytes = image.rgba.size();
    if (bytes > kDrawnBudget / 8) return image; // too big to keep beside the others
    std::lock_guard lock(_mutex);
    // Another thread may have added the same picture while this one was scaling. A second list
    // entry would be counted twice and have no index entry of its own.
    if (!_drawnAt.contains(key)) {
        _drawn.emplace_front(key, std::make_shared<const engine::DecodedImage>(image));
        _drawnAt.emplace(std::move(key), _drawn.begin());
        _drawnBytes += bytes;
        // Drops the least recently used pictures until the budget holds, but never the one just
        // added. The index entry must go before the list node, which owns the key used to find it.
        while (_drawnBytes > kDrawnBudget && _drawn.size() > 1) {
            _drawnBytes -= _drawn.back().second->rgba.size();
            _drawnAt.erase(_drawn.back().first);
            _drawn.pop_back();
        }
    }
    return image;
}

} // namespace velmora::tools
