/*
 * Colour values in two forms: floats for arithmetic and blending, and four bytes for compact
 * storage. The two convert into each other implicitly, so either can be passed where the other is
 * expected. The float operators work on each component, alpha included, and do not clamp.
 */
#pragma once
#include <cstdint>

namespace engine {

struct Color32;

// Linear RGBA colour with components in [0,1] (not clamped while tweening).
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too: White() * 0.5f is half transparent as well as grey. Follow with
    // WithAlpha to keep a chosen opacity.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    bool operator==(Color o) const;

    static Color Lerp(Color a, Color b, float t);
    // A t outside 0 to 1 goes past the ends: from 0 to 1 with t = 1.5 a component becomes 1.5.
    static constexpr Color LerpUnclamped(Color a, Color b, float t) { return a + (b - a) * t; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // "#RRGGBB" or "#RRGGBBAA" (the leading # optional); false on a malformed text.
    static bool TryParseHtml(const char* text, Color& out);
};

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    Color32(Color c);
    // Dividing by 255 rather than 256 makes a full byte exactly 1; 51 becomes 0.2.
    operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;
};

} // namespace engine
