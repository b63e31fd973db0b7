#pragma once
#include "engine/core/Vector.h"

namespace engine {

class Collider;
class Transform;

// One hit of a 3D ray cast. For mesh colliders `textureCoord` is the mesh's uv at the hit,
// interpolated over the triangle, and `triangleIndex` the triangle's index (-1 otherwise).
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    Vector3 barycentricCoordinate;
    float distance = 0;
    Vector2 textureCoord;
    int triangleIndex = -1;
    Collider* collider = nullptr;
    Transform* transform = nullptr;

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace engine
