#include "engine/render/PixelOps.h"

namespace engine {
namespace {
typedef float AxisF32x8 __attribute__((vector_size(32)));
typedef int32_t AxisI32x8 __attribute__((vector_size(32)));

// The formula for the eight pixels x; without `Add` the add is left out, which gives the same
// when it is zero (t + 0 differs from t only in the sign of a zero, which the - 0.5 after it
// loses).
template <bool Add>
[[gnu::always_inline]] inline void AxisEight(AxisI32x8& out, const AxisI32x8& x, float base, float step, float add,
                                             float size, float scale)
{
    const AxisF32x8 fx = __builtin_convertvector(x, AxisF32x8) + 0.5f;
    AxisF32x8 t = base + step * fx;
    if constexpr (Add) t += add;
    const AxisF32x8 f = (t * size - 0.5f) * scale;
    const AxisI32x8 i = __builtin_convertvector(f, AxisI32x8);
    // Truncation rounds negative values up: one less where that happened.
    out = i + (f < __builtin_convertvector(i, AxisF32x8));
}

template <bool Add>
[[gnu::always_inline]] inline void AxisRun(int x0, int count, float base, float step, float add, float size, float scale,
                                           int* out)
{
    AxisI32x8 x = AxisI32x8{0, 1, 2, 3, 4, 5, 6, 7} + x0, values;
    int k = 0;
    for (; k + 8 <= count; k += 8, x += 8) {
        AxisEight<Add>(values, x, base, step, add, size, scale);
        std::memcpy(out + k, &values, sizeof values);
    }
    // The last one to seven values by way of a copy, rather than the scalar formula one at a
    // time (runs are short, so that would be much of a run's cost): the lanes give the same.
    if (k < count) {
        AxisEight<Add>(values, x, base, step, add, size, scale);
        std::memcpy(out + k, &values, size_t(count - k) * sizeof(int));
    }
}
} // namespace

__attribute__((target_clones("avx2", "default"))) void AxisPositions(int x0, int count, float base, float step, float add,
                                                                    float size, float scale, int* out)
{
    if (count <= 0) return;
    if (step == 0) {
        // Along an axis the texture does not move on (an upright quad's rows), one value serves.
        const int one = FastFloor(((base + step * 0.5f + add) * size - 0.5f) * scale);
        for (int k = 0; k < count; ++k) out[k] = one;
        return;
    }
    if (add == 0) AxisRun<false>(x0, count, base, step, add, size, scale, out);
    else AxisRun<true>(x0, count, base, step, add, size, scale, out);
}

} // namespace engine
