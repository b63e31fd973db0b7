#pragma once
// What decides a filtered mask sample without mixing it: of the four texels it reads, the
// least alpha and whether any is seen, eight pixels at a time.
#include "engine/core/Color.h"

#include <cstdint>

namespace engine {

struct CoverageBlock {
    const Color32* texels = nullptr;
    int stride = 0; // texels per texture row
    // Texel indices are clamped to this block, inclusive.
    int lox = 0, hix = 0, loy = 0, hiy = 0;
};

// For pixel k, the texels (ix[k], iy[k]) to (ix[k] + 1, iy[k] + 1), clamped to the block:
// least[k] is their least alpha, seen[k] nonzero where any alpha is.
void FindCoverageTexels(const CoverageBlock& block, const int* ix, const int* iy, int count, uint8_t* least,
                        uint8_t* seen);

} // namespace engine
