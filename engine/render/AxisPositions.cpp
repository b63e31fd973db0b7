#include "engine/render/PixelOps.h"

namespace engine {
namespace {
typedef float AxisF32x8 __attribute__((vector_size(32)));
typedef int32_t AxisI32x8 __attribute__((vector_size(32)));
} // namespace

__attribute__((target_clones("avx2", "default"))) void AxisPositions(int x0, int count, float base, float step, float add,
                                                                    float size, float scale, int* out)
{
    int k = 0;
    if (step == 0) {
        // Along an axis the texture does not move on (an upright quad's rows), one value serves.
        const int one = FastFloor(((base + step * 0.5f + add) * size - 0.5f) * scale);
        for (; k < count; ++k) out[k] = one;
        return;
    }
    const AxisI32x8 lanes = {0, 1, 2, 3, 4, 5, 6, 7};
    for (; k < count; k += 8) {
        const AxisF32x8 fx = __builtin_convertvector(lanes + (x0 + k), AxisF32x8) + 0.5f;
        const AxisF32x8 f = ((base + step * fx + add) * size - 0.5f) * scale;
        const AxisI32x8 i = __builtin_convertvector(f, AxisI32x8);
        // Truncation rounds negative values up: one less where that happened.
        const AxisI32x8 floored = i + (f < __builtin_convertvector(i, AxisF32x8));
        // The last one to seven values by way of a copy, rather than the scalar formula one at
        // a time (runs are short, so that is most of a run's cost): the lanes give the same.
        if (count - k >= 8) std::memcpy(out + k, &floored, sizeof floored);
        else std::memcpy(out + k, &floored, size_t(count - k) * sizeof(int));
    }
}

} // namespace engine
