/*
 * Maps normalised time to eased progress, one formula per curve, and converts eases to and from
 * their names. Evaluate is the entry point and hands the elastic, bounce and flash curves to local
 * helpers; nothing is remembered between calls. Both name functions index one table by the enum's
 * number, so the table's order has to follow the enum.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <string>

namespace engine::Easing {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

// Four parabolas joined end to end. Since n equals d * d, the first reaches exactly 1 at t = 1 /
// d, and the last ends at 0.015625 + 0.984375 = 1.
float OutBounce(float t)
{
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// A sine under an exponential envelope. The ends return exact values first, because the envelope
// alone does not reach 0 or 1 there.
float Elastic(Ease ease, float t, float amplitude, float period)
{
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const bool inOut = ease == Ease::InOutElastic;
    if (period <= 0) period = inOut ? 0.45f : 0.3f;
    float s;
    // s shifts the sine so that the curve meets its start: for OutElastic at t = 0 the wave is -1,
    // and the added 1 gives 0. An amplitude under 1 has no arcsine of its inverse, so it is raised
    // to 1, where the shift is a quarter period.
    if (amplitude < 1) {
        amplitude = 1;
        s = period / 4;
    } else {
        s = period / kTwoPi * std::asin(1 / amplitude);
    }
    auto wave = [&](float x) { return amplitude * std::pow(2.0f, 10 * x) * std::sin((x - s) * kTwoPi / period); };
    switch (ease) {
    case Ease::InElastic: return -wave(t - 1);
    case Ease::OutElastic: return amplitude * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / period) + 1;
    default: {
        // x runs from -1 to 1 and changes formula at 0, where both halves give 0.5.
        float x = t * 2 - 1;
        if (x < 0) return -0.5f * wave(x);
        return amplitude * std::pow(2.0f, -10 * x) * std::sin((x - s) * kTwoPi / period) * 0.5f + 1;
    }
    }
}

// The flash eases swing between start and end `count` times: rising on even swings, falling
// on odd ones, so an odd count ends at the end value and an even count back at the start.
float FlashEase(Ease ease, float t, float param)
{
    // The fraction is cut off, so 2.9 gives 2 swings, and 0.5 is lifted from 0 to 1.
    int count = std::max(1, int(param > 0 ? param : 1));
    t = std::clamp(t, 0.0f, 1.0f);
    float seg = t * float(count);
    // At t = 1 the floor equals count, one swing too many; the cap keeps the last swing with u =
    // 1. With 2 swings that gives k = 1 and a result of 0.
    int k = std::min(int(std::floor(seg)), count - 1);
    float u = seg - float(k);
    switch (ease) {
    case Ease::InFlash: u = u * u; break;
    case Ease::OutFlash: u = 1 - (1 - u) * (1 - u); break;
    case Ease::InOutFlash: u = u < 0.5f ? 2 * u * u : 1 - std::pow(-2 * u + 2, 2.0f) / 2; break;
    default: break;
    }
    return (k % 2 == 0) ? u : 1 - u;
}

} // namespace

float Evaluate(Ease ease, float t, float param, float period)
{
    switch (ease) {
    case Ease::Unset:
    case Ease::Custom:
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
    // Without the test t = 0 would give 2^-10, about 0.001, and the tween would not begin exactly
    // at its start.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        if (t <= 0) return 0;
        if (t >= 1) return 1;
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    // The max keeps a t slightly outside 0..1 from taking the root of a negative number.
    case Ease::InCirc: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case Ease::OutCirc: return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t))) / 2
                        : (std::sqrt(std::max(0.0f, 1 - std::pow(-2 * t + 2, 2.0f))) + 1) / 2;
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: return Elastic(ease, t, param, period);
    case Ease::InBack: {
        float s = param > 0 ? param : kDefaultOvershoot;
        // At t = 1 this is (s + 1) - s = 1 for any overshoot.
        return (s + 1) * t * t * t - s * t * t;
    }
    case Ease::OutBack: {
        float s = param > 0 ? param : kDefaultOvershoot;
        float u = t - 1;
        return 1 + (s + 1) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
        float s = (param > 0 ? param : kDefaultOvershoot) * 1.525f;
        // Both halves give 0.5 at t = 0.5, whatever s is.
        return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((s + 1) * 2 * t - s)) / 2
                        : (std::pow(2 * t - 2, 2.0f) * ((s + 1) * (t * 2 - 2) + s) + 2) / 2;
    }
    // The in curve is the out curve turned around in time and value; InOutBounce squeezes one of
    // each into half the range.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash: return FlashEase(ease, t, param);
    }
    // Reached when the number is outside the enum, as after a cast; such an ease runs linear.
    return t;
}

namespace {
constexpr const char* kNames[] = {
    "Unset",      "Linear",       "InSine",    "OutSine",    "InOutSine",  "InQuad",       "OutQuad",
    "InOutQuad",  "InCubic",      "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart",
    "InQuint",    "OutQuint",     "InOutQuint", "InExpo",    "OutExpo",    "InOutExpo",    "InCirc",
    "OutCirc",    "InOutCirc",    "InElastic", "OutElastic", "InOutElastic", "InBack",     "OutBack",
    "InOutBack",  "InBounce",     "OutBounce", "InOutBounce", "Flash",     "InFlash",      "OutFlash",
    "InOutFlash", "Custom",
};
// Catches a missing or extra name, but not two names swapped.
static_assert(std::size(kNames) == size_t(Ease::Custom) + 1);

std::string Lower(std::string_view s)
{
    std::string out(s);
    // tolower is undefined for negative values, which a plain char can hold.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
} // namespace

const char* Name(Ease ease)
{
    auto i = size_t(ease);
    return i < std::size(kNames) ? kNames[i] : "Unset";
}

bool TryParse(std::string_view name, Ease& out)
{
    if (name.starts_with("Ease.")) name.remove_prefix(5);
    std::string wanted = Lower(name);
    // Stops before the last entry, so "Custom" is unknown here while "Unset" parses. `out` is left
    // alone on failure.
    for (size_t i = 0; i + 1 < std::size(kNames); ++i) {
        if (Lower(kNames[i]) == wanted) {
            out = Ease(i);
            return true;
        }
    }
    return false;
}

} // namespace engine::Easing
