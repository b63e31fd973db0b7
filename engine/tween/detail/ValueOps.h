/*
 * Gives each tweened value type the same set of static operations, so a tween core can be written
 * once as a template over its type. A value core stores its change as Sub(end, start), takes each
 * step's value from Lerp(start, end, eased ratio) and adds Scale(change, loops) for incremental
 * loops. Add and Sub must therefore agree on operand order, which matters for rotations. The
 * primary template is only declared, so using a type without a specialization fails to compile.
 * ConvertValue serves the other path, turning a From() value into the tween's type.
 */
#pragma once
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

#include <cmath>
#include <type_traits>

namespace engine::detail {

// Arithmetic a value tween needs of its value type.
template <class T>
struct ValueOps;

template <>
struct ValueOps<float> {
    // `t` is not clamped, because eases such as OutBack pass 1 on the way: from 0 to 10 at t =
    // 1.0877 gives 10.877.
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Add(float a, float b) { return a + b; }
    static float Sub(float a, float b) { return a - b; }
    static float Scale(float a, float s) { return a * s; }
    // Startup divides this by the speed to get a speed-based duration: from 2 to 8 at 3 units a
    // second takes 6 / 3 = 2 seconds.
    static float Distance(float a, float b) { return std::fabs(b - a); }
    static float Snap(float v) { return std::round(v); }
};

template <>
struct ValueOps<int> {
    // Rounds to the nearest whole number, halves away from zero, where a plain cast would cut
    // towards zero: from 0 to 5 at t = 0.5 is 2.5 and gives 3.
    static int Lerp(int a, int b, float t) { return int(std::lround(double(a) + double(b - a) * t)); }
    static int Add(int a, int b) { return a + b; }
    static int Sub(int a, int b) { return a - b; }
    static int Scale(int a, float s) { return int(std::lround(double(a) * s)); }
    static float Distance(int a, int b) { return float(std::abs(b - a)); }
    static int Snap(int v) { return v; }
};

// The operations that read the same for any vector size. Distance and Snap depend on the number of
// components, so the specializations add those.
template <class V>
struct VectorOps {
    static V Lerp(V a, V b, float t) { return a + (b - a) * t; }
    static V Add(V a, V b) { return a + b; }
    static V Sub(V a, V b) { return a - b; }
    static V Scale(V a, float s) { return a * s; }
};

template <>
struct ValueOps<Vector2> : VectorOps<Vector2> {
    static float Distance(Vector2 a, Vector2 b) { return (b - a).Magnitude(); }
    static Vector2 Snap(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
};

template <>
struct ValueOps<Vector3> : VectorOps<Vector3> {
    static float Distance(Vector3 a, Vector3 b) { return (b - a).Magnitude(); }
    static Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
};

template <>
struct ValueOps<Vector4> : VectorOps<Vector4> {
    static float Distance(Vector4 a, Vector4 b)
    {
        Vector4 d = b - a;
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w);
    }
    static Vector4 Snap(Vector4 v) { return {std::round(v.x), std::round(v.y), std::round(v.z), std::round(v.w)}; }
};

template <>
struct ValueOps<Color> {
    static Color Lerp(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
    static Color Add(Color a, Color b) { return a + b; }
    static Color Sub(Color a, Color b) { return a - b; }
    static Color Scale(Color a, float s) { return a * s; }
    static float Distance(Color a, Color b)
    {
        // Alpha counts like the other channels, so a pure fade from alpha 1 to 0 has length 1 and
        // can be speed-based too.
        Color d = b - a;
        return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
    }
    static Color Snap(Color c) { return c; }
};

template <>
struct ValueOps<Rect> {
    static Rect Lerp(Rect a, Rect b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.width + (b.width - a.width) * t,
                a.height + (b.height - a.height) * t};
    }
    static Rect Add(Rect a, Rect b) { return {a.x + b.x, a.y + b.y, a.width + b.width, a.height + b.height}; }
    static Rect Sub(Rect a, Rect b) { return {a.x - b.x, a.y - b.y, a.width - b.width, a.height - b.height}; }
    static Rect Scale(Rect a, float s) { return {a.x * s, a.y * s, a.width * s, a.height * s}; }
    static float Distance(Rect a, Rect b)
    {
        // Position and size count together: moving x by 3 while the width grows by 4 is a distance
        // of 5.
        Rect d = Sub(b, a);
        return std::sqrt(d.x * d.x + d.y * d.y + d.width * d.width + d.height * d.height);
    }
    static Rect Snap(Rect r) { return {std::round(r.x), std::round(r.y), std::round(r.width), std::round(r.height)}; }
};

// Rotations: "adding" is composing, the change is the rotation from start to end.
template <>
struct ValueOps<Quaternion> {
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }
    static Quaternion Add(Quaternion a, Quaternion b) { return (a * b).Normalized(); }
    // Undoes Add on the left: Add(b, Sub(a, b)) is b * inverse(b) * a, which is a. Swapping the
    // factors would break incremental loops.
    static Quaternion Sub(Quaternion a, Quaternion b) { return (Quaternion::Inverse(b) * a).Normalized(); }
    // Takes a fraction or multiple of a turn by going from no rotation towards `a`, and past it
    // when s > 1.
    static Quaternion Scale(Quaternion a, float s) { return Quaternion::SlerpUnclamped(Quaternion::Identity(), a, s); }
    static float Distance(Quaternion a, Quaternion b) { return Quaternion::Angle(a, b); }
    static Quaternion Snap(Quaternion q) { return q; }
};

// The From() value in the tween's own type; false when the types do not fit.
template <class T, class V>
bool ConvertValue(const V& in, T& out)
{
    // Chosen at compile time, so a branch that would not compile for a pair of types is discarded.
    // The caller visits a variant, which needs this to compile for every alternative, even those
    // that do not fit.
    if constexpr (std::is_same_v<T, V>) {
        out = in;
        return true;
    } else if constexpr (std::is_same_v<T, int> && std::is_same_v<V, float>) {
        out = int(std::lround(in));
        return true;
    } else if constexpr (std::is_same_v<T, Vector3> && std::is_same_v<V, Vector2>) {
        out = Vector3(in.x, in.y, 0);
        return true;
    } else if constexpr (std::is_same_v<T, Vector2> && std::is_same_v<V, Vector3>) {
        out = Vector2(in.x, in.y);
        return true;
    } else {
        // `out` is left untouched here, and the caller's ApplyFrom then returns false before it
        // changes its from state.
        return false;
    }
}

} // namespace engine::detail
