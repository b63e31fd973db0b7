#pragma once
// The per-pixel work of the rasteriser's integer paths. The vector forms give exactly what the
// scalar formulas give, so pictures do not depend on the instruction set.
#include "engine/core/Color.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

// x / 255, rounded, for x in 0..65025.
inline int Div255(int x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Floor without a library call (the baseline instruction set has no rounding instruction).
inline int FastFloor(float f)
{
    int i = int(f);
    return f < float(i) ? i - 1 : i;
}

// floor(((base + step * (x + 0.5) + add) * size - 0.5) * scale) for pixels x = x0 .. x0 +
// count - 1 of a row, eight or four at a time where vectors exist (the same float operations in
// the same order, so the same results). In AxisPositions.cpp.
void AxisPositions(int x0, int count, float base, float step, float add, float size, float scale, int* out);

// Bilinear sample positions in 1/256 texels along a row whose texture coordinate is
// base + step * (x + 0.5), the texture `size` texels across.
inline void SamplePositions(int x0, int count, float base, float step, float size, int* out)
{
    AxisPositions(x0, count, base, step, 0.0f, size, 256.0f, out);
}

// Texel indices as the sampler finds them, floor(u * size - 0.5), along a row whose texture
// coordinate is u = base + step * (x + 0.5) + add.
inline void TexelPositions(int x0, int count, float base, float step, float add, float size, int* out)
{
    AxisPositions(x0, count, base, step, add, size, 1.0f, out);
}

// Fills `count` pixels with one colour, 16 bytes a store (a plain fill of Color32 is compiled to
// one 4-byte store per pixel, and a copied block to a string move that starts slowly).
inline void FillPixels(Color32* to, size_t count, Color32 color)
{
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(std::bit_cast<int>(color));
    for (; i + 8 <= count; i += 8) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), four);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i + 4), four);
    }
    for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), four);
#endif
    for (; i < count; ++i) to[i] = color;
}

// Four texels mixed by 8-bit weights (ax across, ay up), rounded.
inline Color32 MixTexels(Color32 c00, Color32 c10, Color32 c01, Color32 c11, int ax, int ay)
{
#if defined(__SSE2__)
    // Rows in 16-bit pairs (left, right) per channel, weighted by one multiply-add each; the
    // second step stays below 2^24, where floats are exact integers.
    auto load = [](Color32 c) { return _mm_cvtsi32_si128(std::bit_cast<int>(c)); };
    const __m128i zero = _mm_setzero_si128();
    const __m128i wx = _mm_set1_epi32(int(uint32_t(ax) << 16 | uint32_t(256 - ax)));
    __m128i top = _mm_madd_epi16(_mm_unpacklo_epi8(_mm_unpacklo_epi8(load(c00), load(c10)), zero), wx);
    __m128i bottom = _mm_madd_epi16(_mm_unpacklo_epi8(_mm_unpacklo_epi8(load(c01), load(c11)), zero), wx);
    __m128 sum = _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_cvtepi32_ps(top), _mm_set1_ps(float(256 - ay))),
                                       _mm_mul_ps(_mm_cvtepi32_ps(bottom), _mm_set1_ps(float(ay)))),
                            _mm_set1_ps(32768.0f));
    __m128i v = _mm_srli_epi32(_mm_cvttps_epi32(sum), 16);
    v = _mm_packus_epi16(_mm_packs_epi32(v, zero), zero);
    return std::bit_cast<Color32>(_mm_cvtsi128_si32(v));
#else
    auto mix = [ax, ay](int a, int b, int c, int d) {
        int top = a * (256 - ax) + b * ax;
        int bottom = c * (256 - ax) + d * ax;
        return uint8_t((top * (256 - ay) + bottom * ay + 32768) >> 16);
    };
    return Color32(mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g), mix(c00.b, c10.b, c01.b, c11.b),
                   mix(c00.a, c10.a, c01.a, c11.a));
#endif
}

// A texel times a tint (bytes), drawn over the target: s * a + d * (255 - a), divided by 255
// and rounded per channel, with s and a the tinted texel (the target's alpha gets a itself
// plus what shows of it). Covering and empty texels need no case of their own: the formula
// gives the texel and the target back exactly.
class TintedOver {
public:
    TintedOver(int r, int g, int b, int a) : _r(r), _g(g), _b(b), _a(a), _white(r == 255 && g == 255 && b == 255)
    {
#if defined(__SSE2__)
        _tint = _mm_setr_epi16(short(r), short(g), short(b), short(a), 0, 0, 0, 0);
#endif
    }

    void Over(Color32& d, Color32 t) const
    {
        // Covering texels (most of a sprite's inside) replace the target.
        if (t.a == 255 && _a == 255) {
            d = _white ? t : Replace(t);
            return;
        }
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        auto div255 = [](__m128i x) {
            x = _mm_add_epi16(x, _mm_set1_epi16(128));
            return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
        };
        __m128i s = _mm_unpacklo_epi8(_mm_cvtsi32_si128(std::bit_cast<int>(t)), zero);
        if (!_white || _a != 255) s = div255(_mm_mullo_epi16(s, _tint));
        __m128i a = _mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3));
        // The alpha lane takes 255 * a, so that it comes out as a + d.a * (255 - a) / 255.
        const __m128i alphaLane = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, 0);
        s = _mm_or_si128(_mm_andnot_si128(alphaLane, s), _mm_and_si128(alphaLane, _mm_set1_epi16(255)));
        __m128i dst = _mm_unpacklo_epi8(_mm_cvtsi32_si128(std::bit_cast<int>(d)), zero);
        __m128i out = div255(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(dst, _mm_sub_epi16(_mm_set1_epi16(255), a))));
        d = std::bit_cast<Color32>(_mm_cvtsi128_si32(_mm_packus_epi16(out, zero)));
#else
        int a = Div255(t.a * _a);
        if (a <= 0) return;
        int r = Div255(t.r * _r), g = Div255(t.g * _g), b = Div255(t.b * _b), ia = 255 - a;
        d = Color32(uint8_t(Div255(r * a + d.r * ia)), uint8_t(Div255(g * a + d.g * ia)), uint8_t(Div255(b * a + d.b * ia)),
                    uint8_t(a + Div255(d.a * ia)));
#endif
    }

    // Over(d[i], white) for a run of pixels: the tint alone drawn over them, four at a time.
    void OverRun(Color32* d, size_t count) const
    {
        if (_a == 0) return;
        size_t i = 0;
#if defined(__SSE2__)
        if (_a < 255) {
            const __m128i zero = _mm_setzero_si128();
            auto div255 = [](__m128i x) {
                x = _mm_add_epi16(x, _mm_set1_epi16(128));
                return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
            };
            // s * a per channel (255 * a for alpha) and 255 - a, for two pixels a register.
            const short a = short(_a);
            const __m128i sa = _mm_setr_epi16(short(_r * a), short(_g * a), short(_b * a), short(255 * a), short(_r * a),
                                              short(_g * a), short(_b * a), short(255 * a));
            const __m128i ia = _mm_set1_epi16(short(255 - a));
            for (; i + 4 <= count; i += 4) {
                __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
                __m128i lo = div255(_mm_add_epi16(sa, _mm_mullo_epi16(_mm_unpacklo_epi8(px, zero), ia)));
                __m128i hi = div255(_mm_add_epi16(sa, _mm_mullo_epi16(_mm_unpackhi_epi8(px, zero), ia)));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
            }
        }
#endif
        const Color32 white(255, 255, 255, 255);
        for (; i < count; ++i) Over(d[i], white);
    }

    // The tinted texel itself, for drawing that replaces.
    Color32 Replace(Color32 t) const
    {
        return Color32(uint8_t(Div255(t.r * _r)), uint8_t(Div255(t.g * _g)), uint8_t(Div255(t.b * _b)),
                       uint8_t(Div255(t.a * _a)));
    }

private:
    int _r, _g, _b, _a;
    bool _white;
#if defined(__SSE2__)
    __m128i _tint;
#endif
};

} // namespace engine
