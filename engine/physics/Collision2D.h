#pragma once
#include "engine/core/Vector.h"

#include <vector>

namespace engine {

class Collider2D;
class SceneObject;
class Rigidbody2D;
class Transform;

// A contact point as seen by one of the two colliders: the normal points from the other
// collider towards this one.
struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;
    float separation = 0;
    float normalImpulse = 0;
    float tangentImpulse = 0;
    Vector2 relativeVelocity;
    Collider2D* collider = nullptr;      // the other collider
    Collider2D* otherCollider = nullptr; // this one
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
};

// What a collision callback receives: `collider` is the other collider, `otherCollider` the
// receiver's own.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    SceneObject* sceneObject = nullptr; // the other collider's object
    Transform* transform = nullptr;
    Vector2 relativeVelocity;
    std::vector<ContactPoint2D> contacts;

    int ContactCount() const { return int(contacts.size()); }
    ContactPoint2D GetContact(int index) const
    {
        return index >= 0 && index < int(contacts.size()) ? contacts[size_t(index)] : ContactPoint2D{};
    }
};

} // namespace engine
