#pragma once
// Filtered texels drawn over a run of target pixels, giving exactly what MixTexels and
// TintedOver (PixelOps.h) give pixel by pixel.
#include "engine/core/Color.h"

#include <cstdint>

namespace engine {

// The texture coordinates along a row of pixels, from which a kernel finds the positions
// SamplePositions would: pixel x of the row samples u = ubase + ustep * (x + 0.5) of a texture
// usize texels across, and v likewise.
struct BilinearRowPlanes {
    int x0 = 0; // the row's pixel that is pixel 0 of the run
    float ubase = 0, ustep = 0, usize = 0;
    float vbase = 0, vstep = 0, vsize = 0;
};

struct BilinearRun {
    const Color32* texels = nullptr;
    int stride = 0; // texels per texture row
    // The texel block samples are clamped to, inclusive.
    int lox = 0, hix = 0, loy = 0, hiy = 0;
    // Sample positions in 1/256 texels (SamplePositions), one per pixel, stepping one way
    // along the run as a row's do. Without `sy` every pixel of the run samples at row
    // position `syRow` (an upright quad).
    const int* sx = nullptr;
    const int* sy = nullptr;
    int syRow = 0;
    // In place of sx and sy (both null), the positions from the row's texture coordinates, as
    // a turned quad's rows give them (its kernel finds them as it draws).
    const BilinearRowPlanes* planes = nullptr;
    // Per pixel, 0 leaves the target as it is (a failed stencil test); null draws them all.
    const uint8_t* keep = nullptr;
    Color32 tint{255, 255, 255, 255};
    bool replace = false; // opaque drawing: the tinted texel takes the target's place
};

// Draws to[0] .. to[count - 1], pixel k from sample k of the run, with the fastest kernel the
// processor has.
void DrawBilinearRun(Color32* to, int count, const BilinearRun& run);

// Rows 0 .. rows - 1 of runs alike but for their row position: row i is the run drawn to
// to + i * pitch with syRow = rowPositions[i] (the rows of an upright quad, whose positions
// across are the same). What the rows share is found once.
void DrawBilinearRows(Color32* to, int pitch, int count, const int* rowPositions, int rows, const BilinearRun& run);

// The kernels DrawBilinearRun chooses from: the integer formulas pixel by pixel (every
// machine), SSE2 vectors (every x86-64) and AVX2 vectors. They give the same bytes; tests
// compare them.
enum class BilinearKernel { Scalar, Sse2, Avx2 };
bool HasBilinearKernel(BilinearKernel kernel);
// Draws with `kernel`; one the processor lacks draws with the plain one.
void DrawBilinearRunWith(BilinearKernel kernel, Color32* to, int count, const BilinearRun& run);
void DrawBilinearRowsWith(BilinearKernel kernel, Color32* to, int pitch, int count, const int* rowPositions, int rows,
                          const BilinearRun& run);

} // namespace engine
