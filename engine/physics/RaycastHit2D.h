#pragma once
#include "engine/core/Vector.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

// One hit of a 2D ray cast; false when nothing was hit. The pointers are valid until objects
// are destroyed (keep Refs across frames).
struct RaycastHit2D {
    Vector2 point;
    Vector2 normal;
    Vector2 centroid; // where the cast shape's centre was at the hit (the point for rays)
    float distance = 0;
    float fraction = 0; // of the cast distance
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace engine
