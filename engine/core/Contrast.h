#pragma once
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The relative luminance of an sRGB colour (its alpha aside), 0 for black to 1 for white.
inline float RelativeLuminance(Color c)
{
    auto linear = [](float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// How far apart two colours read: 1 for the same luminance, 21 for black on white. Text wants
// at least 3 against what is behind it (4.5 when it is small).
inline float ContrastRatio(Color a, Color b)
{
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Of two text colours, the one that reads better on `ground`.
inline Color ReadableOn(Color ground, Color dark, Color light)
{
    return ContrastRatio(dark, ground) >= ContrastRatio(light, ground) ? dark : light;
}

} // namespace engine
