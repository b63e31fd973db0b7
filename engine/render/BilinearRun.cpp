#include "engine/render/BilinearRun.h"

#include "engine/render/PixelOps.h"

#include <cstring>

#include <emmintrin.h>

namespace engine {
namespace {
// Four pixels of four channels: 16-bit lanes hold every product of two bytes exactly.
typedef uint16_t RunU16x16 __attribute__((vector_size(32)));
typedef uint16_t RunU16x8 __attribute__((vector_size(16)));
typedef uint8_t RunU8x16 __attribute__((vector_size(16)));
typedef int32_t RunI32x4 __attribute__((vector_size(16)));

// Texel indices a run may span for its rows to be mixed first (a stack buffer's worth).
constexpr int kRunColumns = 256;

// 32-byte vectors go by reference: by value their calling convention would differ between
// the baseline and the AVX2 build of the run. The helpers are always inlined, so that each
// build of the run gets them in its own instruction set.
[[gnu::always_inline]] inline void RunDiv255(RunU16x16& x)
{
    x += 128;
    x = (x + (x >> 8)) >> 8;
}

// A weight per pixel (below 65536) into each of the pixel's four channel lanes.
[[gnu::always_inline]] inline void RunSpread(RunU16x16& out, RunI32x4 perPixel)
{
    const RunI32x4 pairs = perPixel | (perPixel << 16);
    out = (RunU16x16)__builtin_shufflevector(pairs, pairs, 0, 0, 1, 1, 2, 2, 3, 3);
}

// (p * (256 - w) + q * w + 32768) >> 16 for p and q of at most 65280, in 16-bit lanes: from
// their high and low bytes, neither partial sum passes 65280.
[[gnu::always_inline]] inline void RunMix(RunU16x16& out, const RunU16x16& p, const RunU16x16& q, const RunU16x16& w)
{
    const RunU16x16 w1 = 256 - w;
    const RunU16x16 high = (p >> 8) * w1 + (q >> 8) * w;
    const RunU16x16 low = (p & 255) * w1 + (q & 255) * w;
    out = (high + (low >> 8) + 128) >> 8;
}

[[gnu::always_inline]] inline RunI32x4 RunClamp(RunI32x4 v, int lo, int hi)
{
    const RunI32x4 l = {lo, lo, lo, lo}, h = {hi, hi, hi, hi};
    v = v < l ? l : v;
    return v > h ? h : v;
}

[[gnu::always_inline]] inline RunI32x4 RunLoad(const int* p)
{
    RunI32x4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Four texels by index, loaded straight into one vector.
[[gnu::always_inline]] inline RunU8x16 RunGather(const Color32* texels, RunI32x4 at)
{
    int i[4];
    std::memcpy(i, &at, sizeof i);
    auto one = [texels](int k) {
        int v;
        std::memcpy(&v, texels + k, sizeof v);
        return _mm_cvtsi32_si128(v);
    };
    const __m128i lo = _mm_unpacklo_epi32(one(i[0]), one(i[1])), hi = _mm_unpacklo_epi32(one(i[2]), one(i[3]));
    return (RunU8x16)_mm_unpacklo_epi64(lo, hi);
}

// For four pixels, the column pair (column i, column i + 1) at each index: their left and
// right columns, side by side in the table, come in one load each.
[[gnu::always_inline]] inline void RunGatherPairs(RunU16x16& left, RunU16x16& right, const uint64_t* columns,
                                                  RunI32x4 at)
{
    int i[4];
    std::memcpy(i, &at, sizeof i);
    auto pair = [columns](int k) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(columns + k)); };
    const __m128i p0 = pair(i[0]), p1 = pair(i[1]), p2 = pair(i[2]), p3 = pair(i[3]);
    const RunU16x8 l01 = (RunU16x8)_mm_unpacklo_epi64(p0, p1), l23 = (RunU16x8)_mm_unpacklo_epi64(p2, p3);
    const RunU16x8 r01 = (RunU16x8)_mm_unpackhi_epi64(p0, p1), r23 = (RunU16x8)_mm_unpackhi_epi64(p2, p3);
    left = __builtin_shufflevector(l01, l23, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    right = __builtin_shufflevector(r01, r23, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
}

// Tints the mixed texels s and draws them over (or in place of) to[0..3].
[[gnu::always_inline]] inline void RunPut(Color32* to, const BilinearRun& run, RunU16x16& s, const uint8_t* keep)
{
    const Color32 t = run.tint;
    if (t.r != 255 || t.g != 255 || t.b != 255 || t.a != 255) {
        const RunU16x16 tint = {t.r, t.g, t.b, t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b, t.a};
        s *= tint;
        RunDiv255(s);
    }
    const RunU16x16 a = __builtin_shufflevector(s, s, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    // Where nothing is seen the blend gives the target back exactly: testing for it costs
    // more than it saves.
    RunU8x16 dst;
    std::memcpy(&dst, to, sizeof dst);
    RunU8x16 out;
    if (run.replace) {
        out = __builtin_convertvector(s, RunU8x16);
    } else {
        // s * a + d * (255 - a), the alpha lane taking 255 * a so that it comes out as
        // a + d.a * (255 - a) / 255.
        const RunU16x16 alphaLanes = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
        RunU16x16 mixed = (s | alphaLanes) * a + __builtin_convertvector(dst, RunU16x16) * (255 - a);
        RunDiv255(mixed);
        out = __builtin_convertvector(mixed, RunU8x16);
    }
    if (keep) {
        const RunI32x4 k = {keep[0] ? -1 : 0, keep[1] ? -1 : 0, keep[2] ? -1 : 0, keep[3] ? -1 : 0};
        const RunU8x16 mask = (RunU8x16)k;
        out = (out & mask) | (dst & ~mask);
    }
    std::memcpy(static_cast<void*>(to), &out, sizeof out);
}

// Pixels to[0..3] from samples sx[0..3] and sy[0..3], four texels each.
[[gnu::always_inline]] inline void RunGroup(Color32* to, const BilinearRun& run, const int* sx, const int* sy, const uint8_t* keep)
{
    const RunI32x4 px = RunLoad(sx), py = RunLoad(sy);
    const RunI32x4 ix = px >> 8, iy = py >> 8;
    const RunI32x4 xa = RunClamp(ix, run.lox, run.hix), xb = RunClamp(ix + 1, run.lox, run.hix);
    const RunI32x4 ra = RunClamp(iy, run.loy, run.hiy) * run.stride, rb = RunClamp(iy + 1, run.loy, run.hiy) * run.stride;
    const RunU8x16 t00 = RunGather(run.texels, ra + xa), t10 = RunGather(run.texels, ra + xb);
    const RunU8x16 t01 = RunGather(run.texels, rb + xa), t11 = RunGather(run.texels, rb + xb);
    RunU16x16 wx, wy;
    RunSpread(wx, px & 255);
    RunSpread(wy, py & 255);
    const RunU16x16 wx1 = 256 - wx;
    const RunU16x16 top = __builtin_convertvector(t00, RunU16x16) * wx1 + __builtin_convertvector(t10, RunU16x16) * wx;
    const RunU16x16 bottom = __builtin_convertvector(t01, RunU16x16) * wx1 + __builtin_convertvector(t11, RunU16x16) * wx;
    RunU16x16 s;
    RunMix(s, top, bottom, wy);
    RunPut(to, run, s, keep);
}

// Pixels to[0..3] of a level run from its premixed columns. Column i is texel first + i
// clamped to the block, so the pair at clamp(x, first, last - 1) - first is what the clamped
// texels x and x + 1 give.
[[gnu::always_inline]] inline void RunLevelGroup(Color32* to, const BilinearRun& run, const uint64_t* columns,
                                                 int first, int last, const int* sx, const uint8_t* keep)
{
    const RunI32x4 px = RunLoad(sx);
    RunU16x16 left, right, wx;
    RunGatherPairs(left, right, columns, RunClamp(px >> 8, first, last - 1) - first);
    RunSpread(wx, px & 255);
    RunU16x16 s;
    RunMix(s, left, right, wx);
    RunPut(to, run, s, keep);
}

// The two texture rows of a level run mixed by their vertical weight, texel by texel: the
// mix is exact in integers, so mixing down first and across after gives the same sums.
[[gnu::always_inline]] inline void RunColumns(uint64_t* columns, const BilinearRun& run, int first, int last)
{
    const int syRow = run.syRow, ay = syRow & 255;
    const int ya = syRow >> 8 < run.loy ? run.loy : (syRow >> 8 > run.hiy ? run.hiy : syRow >> 8);
    const int yb = (syRow >> 8) + 1 < run.loy ? run.loy : ((syRow >> 8) + 1 > run.hiy ? run.hiy : (syRow >> 8) + 1);
    const Color32* ra = run.texels + ya * run.stride;
    const Color32* rb = run.texels + yb * run.stride;
    const RunU16x16 w = {uint16_t(ay), uint16_t(ay), uint16_t(ay), uint16_t(ay), uint16_t(ay), uint16_t(ay),
                         uint16_t(ay), uint16_t(ay), uint16_t(ay), uint16_t(ay), uint16_t(ay), uint16_t(ay),
                         uint16_t(ay), uint16_t(ay), uint16_t(ay), uint16_t(ay)};
    const RunU16x16 w1 = 256 - w;
    int t = first;
    for (; t + 3 <= last; t += 4) {
        RunU8x16 a, b;
        std::memcpy(&a, ra + t, sizeof a);
        std::memcpy(&b, rb + t, sizeof b);
        const RunU16x16 mixed = __builtin_convertvector(a, RunU16x16) * w1 + __builtin_convertvector(b, RunU16x16) * w;
        std::memcpy(columns + (t - first), &mixed, sizeof mixed);
    }
    for (; t <= last; ++t) {
        const Color32 a = ra[t], b = rb[t];
        const uint16_t c[4] = {uint16_t(a.r * (256 - ay) + b.r * ay), uint16_t(a.g * (256 - ay) + b.g * ay),
                               uint16_t(a.b * (256 - ay) + b.b * ay), uint16_t(a.a * (256 - ay) + b.a * ay)};
        std::memcpy(columns + (t - first), c, sizeof c);
    }
}

// Whether every premixed column a level run reaches holds the same texel: then every pixel mixes
// to that texel whatever its weight, as (p * 256 + 32768) >> 16 = (p + 128) >> 8.
[[gnu::always_inline]] inline bool RunColumnsAlike(const uint64_t* columns, int n)
{
    for (int i = 1; i < n; ++i)
        if (columns[i] != columns[0]) return false;
    return true;
}

// A run of one mixed texel (premixed column `column`): the tinted texel filled in, or drawn
// over as the flat colour's TintedOver::OverRun draws it, four pixels a vector.
[[gnu::always_inline]] inline void RunOneTexel(Color32* to, int count, const BilinearRun& run, uint64_t column)
{
    uint16_t p[4];
    std::memcpy(p, &column, sizeof p);
    const Color32 t = run.tint;
    const int s[4] = {Div255(((p[0] + 128) >> 8) * t.r), Div255(((p[1] + 128) >> 8) * t.g),
                      Div255(((p[2] + 128) >> 8) * t.b), Div255(((p[3] + 128) >> 8) * t.a)};
    if (run.replace || s[3] == 255) {
        FillPixels(to, size_t(count), Color32(uint8_t(s[0]), uint8_t(s[1]), uint8_t(s[2]), uint8_t(s[3])));
        return;
    }
    if (s[3] == 0) return;
    // s * a per channel (255 * a for alpha), plus the target times 255 - a.
    const uint16_t a = uint16_t(s[3]);
    const RunU16x16 sa = {uint16_t(s[0] * a), uint16_t(s[1] * a), uint16_t(s[2] * a), uint16_t(255 * a),
                          uint16_t(s[0] * a), uint16_t(s[1] * a), uint16_t(s[2] * a), uint16_t(255 * a),
                          uint16_t(s[0] * a), uint16_t(s[1] * a), uint16_t(s[2] * a), uint16_t(255 * a),
                          uint16_t(s[0] * a), uint16_t(s[1] * a), uint16_t(s[2] * a), uint16_t(255 * a)};
    const uint16_t ia = uint16_t(255 - a);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        RunU8x16 d;
        std::memcpy(&d, to + i, sizeof d);
        RunU16x16 mixed = sa + __builtin_convertvector(d, RunU16x16) * ia;
        RunDiv255(mixed);
        const RunU8x16 out = __builtin_convertvector(mixed, RunU8x16);
        std::memcpy(static_cast<void*>(to + i), &out, sizeof out);
    }
    if (i < count) TintedOver(s[0], s[1], s[2], s[3]).OverRun(to + i, size_t(count - i));
}
} // namespace

__attribute__((target_clones("avx2", "default"))) void DrawBilinearRun(Color32* to, int count, const BilinearRun& run)
{
    if (count <= 0) return;
    // A copy the stores into the target cannot be thought to change.
    const BilinearRun r = run;
    // The last one to three pixels go through a group of four whose extra pixels are dropped.
    const int whole = count & ~3, rest = count - whole;
    Color32 tail[4];
    int sx[4], sy[4];
    uint8_t keep[4] = {0, 0, 0, 0};
    for (int j = 0; j < rest; ++j) tail[j] = to[whole + j];
    for (int j = 0; rest > 0 && j < 4; ++j) {
        const int from = whole + (j < rest ? j : rest - 1);
        sx[j] = r.sx[from];
        sy[j] = r.sy ? r.sy[from] : 0;
        if (r.keep) keep[j] = r.keep[from];
    }
    const uint8_t* tailKeep = r.keep ? keep : nullptr;

    if (!r.sy) {
        // Upright: one pair of texture rows for the whole run, mixed down once per texel,
        // with a column either side of the texels it reaches.
        // Positions step one way along a run, so its ends hold the least and the greatest.
        int lo = r.sx[0] < r.sx[count - 1] ? r.sx[0] : r.sx[count - 1];
        int hi = r.sx[0] < r.sx[count - 1] ? r.sx[count - 1] : r.sx[0];
        lo = lo >> 8 < r.lox ? r.lox : (lo >> 8 > r.hix ? r.hix : lo >> 8);
        hi = (hi >> 8) + 1 < r.lox ? r.lox : ((hi >> 8) + 1 > r.hix ? r.hix : (hi >> 8) + 1);
        const int first = lo - 1, last = hi + 1;
        if (last - first < kRunColumns) {
            uint64_t columns[kRunColumns];
            const int from = first < r.lox ? r.lox : first, to2 = last > r.hix ? r.hix : last;
            RunColumns(columns + (from - first), r, from, to2);
            if (from > first) columns[0] = columns[1];
            if (to2 < last) columns[last - first] = columns[last - first - 1];
            if (!r.keep && RunColumnsAlike(columns, last - first + 1)) {
                RunOneTexel(to, count, r, columns[0]);
                return;
            }
            for (int k = 0; k < whole; k += 4)
                RunLevelGroup(to + k, r, columns, first, last, r.sx + k, r.keep ? r.keep + k : nullptr);
            if (rest) RunLevelGroup(tail, r, columns, first, last, sx, tailKeep);
            for (int j = 0; j < rest; ++j) to[whole + j] = tail[j];
            return;
        }
    }
    int level[4];
    for (int j = 0; j < 4; ++j) level[j] = r.syRow;
    for (int k = 0; k < whole; k += 4)
        RunGroup(to + k, r, r.sx + k, r.sy ? r.sy + k : level, r.keep ? r.keep + k : nullptr);
    if (rest) RunGroup(tail, r, sx, r.sy ? sy : level, tailKeep);
    for (int j = 0; j < rest; ++j) to[whole + j] = tail[j];
}

} // namespace engine
