#include "tools/content-pack/PictureFoot.h"

#include "tools/content-pack/EmojiFont.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

namespace velmora::tools {

namespace {

constexpr int kClear = 12; // an alpha at or below it paints nothing

struct Texel {
    int r, g, b, a;
    int Spread() const { return std::max({r, g, b}) - std::min({r, g, b}); }
};

} // namespace

std::optional<PaintedPixels> PaintedPixelsOf(const engine::DecodedImage& picture)
{
    const int w = picture.width, h = picture.height;
    if (w <= 0 || h <= 0 || picture.rgba.size() < size_t(w) * size_t(h) * 4) return std::nullopt;
    int top = h, bottom = -1, left = w, right = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (picture.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] > kClear)
                top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
    if (bottom < 0) return std::nullopt;
    return PaintedPixels{left, top, right + 1, bottom + 1};
}

bool ShowsAShadowAtItsFoot(const engine::DecodedImage& picture)
{
    const int w = picture.width, h = picture.height;
    if (w <= 0 || h <= 0 || picture.rgba.size() < size_t(w) * size_t(h) * 4) return false;
    const auto at = [&](int x, int y) {
        const uint8_t* p = &picture.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
        return Texel{p[0], p[1], p[2], p[3]};
    };
    const auto box = PaintedPixelsOf(picture);
    if (!box) return false;
    const int top = box->top, bottom = box->bottom - 1, left = box->left, right = box->right - 1;
    const int tall = bottom - top + 1, wide = right - left + 1;
    // The foot: its lowest tenth. A shadow is a run of one mid grey across two fifths of the
    // thing's width or more (a grey animal's legs are runs apart; white and black are no shadow).
    const int foot = std::max(2, tall / 10);
    int run = 0;
    for (int y = bottom - foot + 1; y <= bottom; ++y)
        for (int x = left, length = 0; x <= right; ++x) {
            const Texel t = at(x, y);
            const int level = std::max({t.r, t.g, t.b});
            length = t.a > kClear && t.Spread() <= 10 && level >= 0x60 && level <= 0xB0 ? length + 1 : 0;
            run = std::max(run, length);
        }
    if (5 * run < 2 * wide) return false;
    // Over it, a body of colour: a grey thing (a rock, a koala, a snowman) is grey down to its foot.
    int painted = 0, coloured = 0;
    for (int y = std::max(top, bottom - foot - tall / 5); y <= bottom - foot; ++y)
        for (int x = left; x <= right; ++x) {
            const Texel t = at(x, y);
            if (t.a <= kClear) continue;
            ++painted;
            if (t.Spread() > 24) ++coloured;
        }
    return painted > 0 && 10 * coloured >= 6 * painted;
}

namespace {

// What the stage model reads of an emoji's picture, once a name.
struct EmojiLook {
    bool stands = false;
    PaintedShare share;
};

EmojiLook LookOf(std::string_view name)
{
    static std::mutex mutex;
    static std::map<std::string, EmojiLook, std::less<>> read;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (const auto found = read.find(name); found != read.end()) return found->second;
    }
    EmojiLook look;
    try {
        // Large enough for a shadow's rows, small enough to read at once.
        look.stands = ShowsAShadowAtItsFoot(EmojiFont::Shared().Draw(name, 128));
        // Its margins to a pixel of an emoji as large as a stage paints one.
        constexpr int kSide = 256;
        if (const auto painted = PaintedPixelsOf(EmojiFont::Shared().Draw(name, kSide)))
            look.share = {float(painted->left) / kSide, float(painted->top) / kSide, float(painted->right) / kSide,
                          float(painted->bottom) / kSide};
    } catch (const std::runtime_error&) {
        // No picture of that name: the painter refuses it.
    }
    const std::lock_guard<std::mutex> lock(mutex);
    read.emplace(std::string(name), look);
    return look;
}

} // namespace

bool EmojiStands(std::string_view name) { return LookOf(name).stands; }

PaintedShare EmojiPaintedShare(std::string_view name) { return LookOf(name).share; }

} // namespace velmora::tools
