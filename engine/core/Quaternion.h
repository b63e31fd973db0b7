/*
 * A rotation value stored as x, y, z, w with w last, whose default is the identity. The members
 * take and return it by value, so an operation leaves its operands unchanged.
 */
#pragma once
#include "engine/core/Vector.h"

namespace engine {

// A unit quaternion for rotations. Euler angles are in degrees, applied Z, then X, then Y.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    // Stores the four numbers as given without normalizing, so the caller must supply unit length.
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // Negating x, y and z inverts a unit quaternion only: (0, 0, 0, 2) would come back unchanged,
    // though its true inverse has w = 0.5.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    // For unit quaternions 1 and -1 both mean the same rotation, as q and -q turn vectors alike.
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // Euler angles in [0, 360).
    Vector3 EulerAngles() const;
    Quaternion Normalized() const;
    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    bool operator==(Quaternion o) const;
};

} // namespace engine
