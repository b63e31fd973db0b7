/*
 * Evaluates a gradient at one point by sampling colour and alpha separately, each from its own key
 * list, and joining them into one Color. Both use the same template, which sorts a copy on each
 * call, so the stored keys keep their order.
 */
#include "engine/core/Gradient.h"

#include <algorithm>

namespace engine {

namespace {

// The keys sorted by time (documents may list them in any order).
template <class Key>
std::vector<Key> Sorted(const std::vector<Key>& keys)
{
    auto sorted = keys;
    // Stable, so keys with equal times stay in the order they were listed.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    return sorted;
}

template <class Key, class Value, class Lerp>
Value Sample(const std::vector<Key>& unsorted, float t, GradientMode mode, Value fallback, Value (*read)(const Key&),
             Lerp lerp)
{
    if (unsorted.empty()) return fallback;
    const auto keys = Sorted(unsorted);
    if (t <= keys.front().time) return read(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        if (mode == GradientMode::Fixed) return read(keys[i]);
        const float span = keys[i].time - keys[i - 1].time;
        // With keys at 0.2 and 0.6, t = 0.3 gives f = 0.1 / 0.4 = 0.25.
        const float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
        return lerp(read(keys[i - 1]), read(keys[i]), f);
    }
    // Reached when t lies past the last key, also when there is just one.
    return read(keys.back());
}

} // namespace

Color Gradient::Evaluate(float t) const
{
    const Color rgb = Sample<GradientColorKey, Color>(
        colorKeys, t, mode, Color::White(), [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float f) { return Color::LerpUnclamped(a, b, f); });
    const float alpha = Sample<GradientAlphaKey, float>(
        alphaKeys, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return a + (b - a) * f; });
    return Color(rgb.r, rgb.g, rgb.b, alpha);
}

} // namespace engine
