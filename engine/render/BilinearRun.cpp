/*
 * Draws runs of bilinearly filtered, tinted texels with one of three kernels: scalar code, SSE2 or
 * AVX2. The public functions pick a pair of function pointers, one for a single run and one for
 * several rows, and pass the call on. The vector kernels come from one source included twice under
 * different macros, and the scalar kernel serves where no vector kernel can be used. The kernels
 * must give the same bytes, so a change to the scalar formulas has to be matched in the vector
 * source.
 */
#include "engine/render/BilinearRun.h"

#include "engine/render/PixelOps.h"

#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace engine {
namespace {

inline int ClampTo(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// (top * (256 - ay) + bottom * ay + 32768) >> 16 of the rows mixed across: MixTexels' formula.
inline int MixChannel(int c00, int c10, int c01, int c11, int ax, int ay)
{
    // Each pair of weights adds up to 256, so the sum is scaled by 65536 and adding 32768 rounds
    // it to nearest. With c00 = 100, c10 = 200, ax = 64 and ay = 0, top is 32000 and the result
    // 125.
    const int top = c00 * (256 - ax) + c10 * ax, bottom = c01 * (256 - ax) + c11 * ax;
    return (top * (256 - ay) + bottom * ay + 32768) >> 16;
}

// The integer formulas pixel by pixel: four texels mixed, times the tint, drawn over the target
// (s * a + d * (255 - a), rounded, the target's alpha getting a plus what shows of it) or in
// its place.
void DrawScalarPlanes(Color32* to, int count, const BilinearRun& run);

void DrawScalarRun(Color32* to, int count, const BilinearRun& r)
{
    if (!r.sx && !r.planes) return; // no positions: nothing to draw
    if (!r.sx) {
        DrawScalarPlanes(to, count, r);
        return;
    }
    for (int k = 0; k < count; ++k) {
        if (r.keep && !r.keep[k]) continue;
        const int px = r.sx[k], py = r.sy ? r.sy[k] : r.syRow;
        // The low eight bits are the fraction and the rest is the texel, for negative positions
        // too: -64 is texel -1 with fraction 192.
        const int ax = px & 255, ay = py & 255;
        // The two neighbours are clamped separately. At the edge of the block both become the same
        // texel, so nothing outside it is read or mixed in.
        const int xa = ClampTo(px >> 8, r.lox, r.hix), xb = ClampTo((px >> 8) + 1, r.lox, r.hix);
        const Color32* ra = r.texels + ClampTo(py >> 8, r.loy, r.hiy) * r.stride;
        const Color32* rb = r.texels + ClampTo((py >> 8) + 1, r.loy, r.hiy) * r.stride;
        const Color32 c00 = ra[xa], c10 = ra[xb], c01 = rb[xa], c11 = rb[xb];
        const int s[4] = {Div255(MixChannel(c00.r, c10.r, c01.r, c11.r, ax, ay) * r.tint.r),
                          Div255(MixChannel(c00.g, c10.g, c01.g, c11.g, ax, ay) * r.tint.g),
                          Div255(MixChannel(c00.b, c10.b, c01.b, c11.b, ax, ay) * r.tint.b),
                          Div255(MixChannel(c00.a, c10.a, c01.a, c11.a, ax, ay) * r.tint.a)};
        Color32& d = to[k];
        if (r.replace) {
            d = Color32(uint8_t(s[0]), uint8_t(s[1]), uint8_t(s[2]), uint8_t(s[3]));
            continue;
        }
        // The colour is not premultiplied, so it is weighted by its alpha here: 200 at alpha 128
        // over 100 gives (25600 + 12700) / 255, rounded to 150. An opaque target stays opaque, as
        // 128 + 127 is 255.
        const int a = s[3], ia = 255 - a;
        d = Color32(uint8_t(Div255(s[0] * a + d.r * ia)), uint8_t(Div255(s[1] * a + d.g * ia)),
                    uint8_t(Div255(s[2] * a + d.b * ia)), uint8_t(a + Div255(d.a * ia)));
    }
}

// A run given by its row's texture coordinates, with the positions found first (in pieces of
// a stack buffer's worth).
void DrawScalarPlanes(Color32* to, int count, const BilinearRun& run)
{
    constexpr int kPiece = 256;
    int sx[kPiece], sy[kPiece];
    const BilinearRowPlanes p = *run.planes;
    BilinearRun piece = run;
    piece.planes = nullptr;
    // With sx set, DrawScalarRun takes its pixel loop and does not come back here.
    piece.sx = sx;
    piece.sy = sy;
    for (int k = 0; k < count; k += kPiece) {
        const int n = count - k < kPiece ? count - k : kPiece;
        // Each piece goes on along the row where the last one stopped: 600 pixels are drawn as
        // 256, 256 and 88, starting at x0, x0 + 256 and x0 + 512.
        SamplePositions(p.x0 + k, n, p.ubase, p.ustep, p.usize, sx);
        SamplePositions(p.x0 + k, n, p.vbase, p.vstep, p.vsize, sy);
        // The piece counts its pixels from 0, so the mask has to move along with the target; a
        // null mask stays null.
        if (run.keep) piece.keep = run.keep + k;
        DrawScalarRun(to + k, n, piece);
    }
}

void DrawScalarRows(Color32* to, int pitch, int count, const int* rowPositions, int rows, const BilinearRun& run)
{
    BilinearRun row = run;
    for (int i = 0; i < rows; ++i) {
        // The row position counts only while the run has no `sy`, which DrawScalarRun would use
        // instead.
        row.syRow = rowPositions[i];
        DrawScalarRun(to + ptrdiff_t(i) * pitch, count, row);
    }
}

// Sanitized, the helpers are left to the inliner: forced into the four entries, each with its
// own checks, they made this one file two minutes of the checked build's compiling.
#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_RUN_FORCE_INLINE 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_RUN_FORCE_INLINE 0
#endif
#endif
#ifndef VELMORA_RUN_FORCE_INLINE
#define VELMORA_RUN_FORCE_INLINE 1
#endif

#if defined(__SSE2__)
// The included source is compiled once in each namespace, so both copies can define Draw and
// DrawRows. The macros are undefined after each copy so that the next can set its own.
#define VELMORA_RUN_AVX2 0
#if VELMORA_RUN_FORCE_INLINE
#define VELMORA_RUN_INLINE [[gnu::always_inline]] inline
#else
#define VELMORA_RUN_INLINE inline
#endif
#define VELMORA_RUN_ENTRY
namespace sse2 {
#include "engine/render/BilinearRunVector.inc"
} // namespace sse2
#undef VELMORA_RUN_AVX2
#undef VELMORA_RUN_INLINE
#undef VELMORA_RUN_ENTRY

#define VELMORA_RUN_AVX2 1
#if VELMORA_RUN_FORCE_INLINE
#define VELMORA_RUN_INLINE __attribute__((target("avx2"), always_inline)) inline
#else
#define VELMORA_RUN_INLINE __attribute__((target("avx2"))) inline
#endif
// The target attribute lets these functions use AVX2 while the rest of the file is built for the
// baseline processor. They may therefore be called only once HasBilinearKernel has confirmed AVX2.
#define VELMORA_RUN_ENTRY __attribute__((target("avx2")))
namespace avx2 {
#include "engine/render/BilinearRunVector.inc"
} // namespace avx2
#undef VELMORA_RUN_AVX2
#undef VELMORA_RUN_INLINE
#undef VELMORA_RUN_ENTRY
#endif
#undef VELMORA_RUN_FORCE_INLINE

struct Kernel {
    void (*run)(Color32*, int, const BilinearRun&);
    void (*rows)(Color32*, int, int, const int*, int, const BilinearRun&);
};

Kernel KernelOf(BilinearKernel kernel)
{
    switch (kernel) {
#if defined(__SSE2__)
    case BilinearKernel::Sse2: return {sse2::Draw, sse2::DrawRows};
    case BilinearKernel::Avx2: return {avx2::Draw, avx2::DrawRows};
#endif
    default: return {DrawScalarRun, DrawScalarRows};
    }
}

// Keeps a kernel the processor lacks from being called, by putting the scalar one in its place.
BilinearKernel Available(BilinearKernel kernel) { return HasBilinearKernel(kernel) ? kernel : BilinearKernel::Scalar; }

const Kernel& Fastest()
{
    // Chosen on the first call and kept, so later draws pay only for an indirect call. The order
    // of preference is AVX2, SSE2, scalar.
    static const Kernel fastest = KernelOf(HasBilinearKernel(BilinearKernel::Avx2) ? BilinearKernel::Avx2
                                                                                   : Available(BilinearKernel::Sse2));
    return fastest;
}
} // namespace

bool HasBilinearKernel(BilinearKernel kernel)
{
    switch (kernel) {
    case BilinearKernel::Scalar: return true;
#if defined(__SSE2__)
    // This case exists only in builds that already require SSE2, so there is nothing to ask the
    // processor.
    case BilinearKernel::Sse2: return true;
    case BilinearKernel::Avx2: {
        static const bool avx2 = [] {
            // Needed before __builtin_cpu_supports in case a static initialiser gets here before
            // the runtime has set up the processor data.
            __builtin_cpu_init();
            return __builtin_cpu_supports("avx2") != 0;
        }();
        return avx2;
    }
#endif
    default: return false;
    }
}

void DrawBilinearRunWith(BilinearKernel kernel, Color32* to, int count, const BilinearRun& run)
{
    KernelOf(Available(kernel)).run(to, count, run);
}

void DrawBilinearRowsWith(BilinearKernel kernel, Color32* to, int pitch, int count, const int* rowPositions, int rows,
                          const BilinearRun& run)
{
    KernelOf(Available(kernel)).rows(to, pitch, count, rowPositions, rows, run);
}

void DrawBilinearRun(Color32* to, int count, const BilinearRun& run) { Fastest().run(to, count, run); }

void DrawBilinearRows(Color32* to, int pitch, int count, const int* rowPositions, int rows, const BilinearRun& run)
{
    Fastest().rows(to, pitch, count, rowPositions, rows, run);
}

} // namespace engine
