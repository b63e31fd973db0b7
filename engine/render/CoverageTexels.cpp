/*
 * Finds, for each pixel, the least alpha of the two-by-two texels at its indices and whether any
 * of the four alphas is non-zero. FindCoverageTexels gives whole groups of eight pixels to an AVX2
 * path when the processor has it, and its scalar loop carries on from the index that path returns.
 * The two paths share the output arrays, so their clamping and results must stay the same.
 */
#include "engine/render/CoverageTexels.h"

#include <immintrin.h>

namespace engine {
namespace {
// (Lambdas would not take the instruction set of the function they sit in.)
__attribute__((target("avx2"), always_inline)) inline __m256i CoverClampAvx2(__m256i v, __m256i lo, __m256i hi)
{
    return _mm256_min_epi32(_mm256_max_epi32(v, lo), hi);
}

// The alphas (the top bytes) of eight texels by index.
__attribute__((target("avx2"), always_inline)) inline __m256i CoverAlphasAvx2(const int* texels, __m256i at)
{
    // The index scale of 4 is the size of a texel in bytes. The shift is logical, so each alpha
    // ends up as 0 to 255 with no sign bits, as the signed minimum and the narrowing to bytes
    // need.
    return _mm256_srli_epi32(_mm256_i32gather_epi32(texels, at, 4), 24);
}

// Eight pixels a step: the texels' alphas gathered in one instruction per corner.
__attribute__((target("avx2"))) int CoverageGroupsAvx2(const CoverageBlock& b, const int* ix, const int* iy, int count,
                                                      uint8_t* least, uint8_t* seen)
{
    const __m256i lox = _mm256_set1_epi32(b.lox), hix = _mm256_set1_epi32(b.hix);
    const __m256i loy = _mm256_set1_epi32(b.loy), hiy = _mm256_set1_epi32(b.hiy);
    const __m256i stride = _mm256_set1_epi32(b.stride), one = _mm256_set1_epi32(1);
    const int* texels = reinterpret_cast<const int*>(b.texels);
    int k = 0;
    for (; k + 8 <= count; k += 8) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(ix + k));
        const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(iy + k));
        // The neighbour is clamped after adding one, so at an edge both columns fall on the same
        // texel: with lox 0 and hix 7, x = 7 reads 7 and 7, and x = -1 reads 0 and 0.
        const __m256i xa = CoverClampAvx2(x, lox, hix), xb = CoverClampAvx2(_mm256_add_epi32(x, one), lox, hix);
        const __m256i ra = _mm256_mullo_epi32(CoverClampAvx2(y, loy, hiy), stride);
        const __m256i rb = _mm256_mullo_epi32(CoverClampAvx2(_mm256_add_epi32(y, one), loy, hiy), stride);
        const __m256i a0 = CoverAlphasAvx2(texels, _mm256_add_epi32(ra, xa)), a1 = CoverAlphasAvx2(texels, _mm256_add_epi32(ra, xb));
        const __m256i a2 = CoverAlphasAvx2(texels, _mm256_add_epi32(rb, xa)), a3 = CoverAlphasAvx2(texels, _mm256_add_epi32(rb, xb));
        const __m256i low = _mm256_min_epi32(_mm256_min_epi32(a0, a1), _mm256_min_epi32(a2, a3));
        const __m256i any = _mm256_or_si256(_mm256_or_si256(a0, a1), _mm256_or_si256(a2, a3));
        alignas(32) int lows[8], anys[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(lows), low);
        _mm256_store_si256(reinterpret_cast<__m256i*>(anys), any);
        for (int j = 0; j < 8; ++j) {
            least[k + j] = uint8_t(lows[j]);
            seen[k + j] = uint8_t(anys[j] != 0);
        }
    }
    // The count rounded down to a multiple of eight: for 19 pixels this is 16, and the caller does
    // 16 to 18.
    return k;
}
} // namespace

void FindCoverageTexels(const CoverageBlock& block, const int* ix, const int* iy, int count, uint8_t* least,
                        uint8_t* seen)
{
    // The processor is asked once, on the first call.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    const CoverageBlock b = block;
    // Without AVX2 (rare on this kind of machine), pixel by pixel.
    int k = avx2 ? CoverageGroupsAvx2(b, ix, iy, count, least, seen) : 0;
    auto clampTo = [](int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); };
    for (; k < count; ++k) {
        const int xa = clampTo(ix[k], b.lox, b.hix), xb = clampTo(ix[k] + 1, b.lox, b.hix);
        const Color32* ra = b.texels + clampTo(iy[k], b.loy, b.hiy) * b.stride;
        const Color32* rb = b.texels + clampTo(iy[k] + 1, b.loy, b.hiy) * b.stride;
        const int a0 = ra[xa].a, a1 = ra[xb].a, a2 = rb[xa].a, a3 = rb[xb].a;
        int low = a0 < a1 ? a0 : a1;
        low = low < a2 ? low : a2;
        least[k] = uint8_t(low < a3 ? low : a3);
        seen[k] = uint8_t((a0 | a1 | a2 | a3) != 0);
    }
}

} // namespace engine
