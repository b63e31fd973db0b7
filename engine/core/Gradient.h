#pragma once
#include "engine/core/Color.h"

#include <vector>

namespace engine {

// A colour key of a gradient: the colour (its alpha unused) at `time` in [0, 1].
struct GradientColorKey {
    Color color = Color::White();
    float time = 0;

    template <class V>
    void Fields(V& v)
    {
        v("color", color)("time", time);
    }
};

// An alpha key of a gradient: the alpha at `time` in [0, 1].
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;

    template <class V>
    void Fields(V& v)
    {
        v("alpha", alpha)("time", time);
    }
};

// How a gradient goes from one key to the next.
enum class GradientMode { Blend, Fixed };

// A colour over a span of [0, 1]: colour keys and alpha keys, each interpolated on its own. In a
// scene document: {"colorKeys": [{"color": "#RRGGBBAA", "time": 0}, ...], "alphaKeys":
// [{"alpha": 1, "time": 0}, ...], "mode": 0}. Without keys it is opaque white; before the first
// key and after the last the end keys hold.
class Gradient {
public:
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;

    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas)
        : colorKeys(std::move(colors)), alphaKeys(std::move(alphas))
    {
    }

    // Blend interpolates linearly between the keys around `t`; Fixed takes the first key at or
    // after `t`.
    Color Evaluate(float t) const;

    template <class V>
    void Fields(V& v)
    {
        v("colorKeys", colorKeys)("alphaKeys", alphaKeys)("mode", mode);
    }
};

} // namespace engine
