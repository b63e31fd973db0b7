/*
 * Turns texture coordinates into colours and manages the pixel store behind them. Sample picks a
 * filter, the filter turns u and v into integer texel positions, and TexelWrapped folds those into
 * range through WrapIndex before reading _pixels. Allocate and Destroy change size and pixels
 * together, then call Touch.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace {
int WrapIndex(int i, int n, TextureWrapMode mode)
{
    switch (mode) {
    case TextureWrapMode::Clamp:
        return std::clamp(i, 0, n - 1);
    case TextureWrapMode::Repeat: {
        int m = i % n;
        return m < 0 ? m + n : m;
    }
    case TextureWrapMode::Mirror: {
        int period = 2 * n;
        int m = i % period;
        if (m < 0) m += period;
        // With n = 4 the period is 8: i = 5 gives 2, and i = -1 becomes 7, then 0.
        return m < n ? m : period - 1 - m;
    }
    case TextureWrapMode::MirrorOnce: {
        int m = i < 0 ? -i - 1 : i;
        return std::clamp(m, 0, n - 1);
    }
    }
    return std::clamp(i, 0, n - 1);
}
} // namespace

void Texture::Touch()
{
    // One counter serves every texture. Versions start at 1, so the initial 0 of _version is never
    // handed out.
    static std::atomic<uint64_t> versions{0};
    _version.store(versions.fetch_add(1, std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

Texture::Texture(int width, int height, TextureFormat format) : _format(format)
{
    Allocate(width, height);
}

void Texture::Allocate(int width, int height, Color32 fill)
{
    _width = std::max(0, width);
    _height = std::max(0, height);
    _pixels.assign(size_t(_width) * size_t(_height), fill);
    Touch();
}

void Texture::Destroy()
{
    _pixels.clear();
    _pixels.shrink_to_fit();
    _width = _height = 0;
    _destroyed = true;
    Touch();
}

Color32 Texture::TexelWrapped(int x, int y) const
{
    // Must come before WrapIndex, where a side of 0 would divide by zero under Repeat or Mirror.
    if (_width <= 0 || _height <= 0) return Color32(0, 0, 0, 0);
    return Texel(WrapIndex(x, _width, _wrap), WrapIndex(y, _height, _wrap));
}

Color Texture::SamplePoint(float u, float v) const
{
    if (_width <= 0 || _height <= 0) return Color::Clear();
    int x = int(std::floor(u * float(_width)));
    int y = int(std::floor(v * float(_height)));
    return TexelWrapped(x, y);
}

Color Texture::SampleBilinear(float u, float v) const
{
    if (_width <= 0 || _height <= 0) return Color::Clear();
    // Texel centres sit at half-integer positions.
    float fx = u * float(_width) - 0.5f;
    float fy = v * float(_height) - 0.5f;
    // With width 4, u = 0 gives fx = -0.5, so x0 = -1 and tx = 0.5: Repeat blends texels 3 and 0
    // equally, Clamp yields texel 0. Truncation would give x0 = 0 and a negative weight.
    int x0 = int(std::floor(fx));
    int y0 = int(std::floor(fy));
    float tx = fx - float(x0);
    float ty = fy - float(y0);
    Color32 c00 = TexelWrapped(x0, y0), c10 = TexelWrapped(x0 + 1, y0);
    Color32 c01 = TexelWrapped(x0, y0 + 1), c11 = TexelWrapped(x0 + 1, y0 + 1);
    auto mix = [&](uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
        float top = float(a) + (float(b) - float(a)) * tx;
        float bottom = float(c) + (float(d) - float(c)) * tx;
        return (top + (bottom - top) * ty) / 255.0f;
    };
    return {mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g), mix(c00.b, c10.b, c01.b, c11.b),
            mix(c00.a, c10.a, c01.a, c11.a)};
}

Color Texture::Sample(float u, float v) const
{
    return _filter == FilterMode::Point ? SamplePoint(u, v) : SampleBilinear(u, v);
}

Color32 Texture::Quantize(Color32 c) const
{
    switch (_format) {
    case TextureFormat::RGB24:
        c.a = 255;
        break;
    case TextureFormat::RGB565:
        // Drops to 5 bits and spreads back over 0..255: 200 becomes 25, then 205. Quantizing 205
        // again gives 205.
        c.r = uint8_t((c.r >> 3) * 255 / 31);
        c.g = uint8_t((c.g >> 2) * 255 / 63);
        c.b = uint8_t((c.b >> 3) * 255 / 31);
        c.a = 255;
        break;
    case TextureFormat::Alpha8:
        c.r = c.g = c.b = 255;
        break;
    default:
        break;
    }
    return c;
}

} // namespace engine
