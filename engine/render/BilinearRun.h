#pragma once
// Filtered texels drawn over a run of target pixels four at a time, giving exactly what
// MixTexels and TintedOver (PixelOps.h) give pixel by pixel.
#include "engine/core/Color.h"

#include <cstdint>

namespace engine {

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
    // Per pixel, 0 leaves the target as it is (a failed stencil test); null draws them all.
    const uint8_t* keep = nullptr;
    Color32 tint{255, 255, 255, 255};
    bool replace = false; // opaque drawing: the tinted texel takes the target's place
};

// Draws to[0] .. to[count - 1], pixel k from sample k of the run.
void DrawBilinearRun(Color32* to, int count, const BilinearRun& run);

} // namespace engine
