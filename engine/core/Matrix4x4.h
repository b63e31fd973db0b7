/*
 * A 4x4 transform that starts as the identity, so Identity() only has to return a
 * default-constructed value.
 */
#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

// Column-major 4x4 matrix (m[column][row]).
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4x4 Inverse() const;
    // Takes the row first, the reverse of the storage order: Get(0, 3) reads m[3][0], the top of
    // the last column.
    float Get(int row, int column) const { return m[column][row]; }
};

} // namespace engine
