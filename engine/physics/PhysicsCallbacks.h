#pragma once

namespace engine {

class Collider;
class Collider2D;
struct Collision2D;

// Components (usually Behaviours) that implement these hear about their object's
// colliders. Trigger and collision calls reach every component of the collider's object and
// of its rigid body's object, enabled or not, as long as the object is active; each pair calls
// Enter once, then Stay every fixed step while it touches, then Exit (also when either
// collider is disabled or destroyed).
class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

// Components that implement this hear about the 3D box colliders that overlap a box collider
// of their object while either of the two is a trigger: every fixed step of the overlap, on
// every component of both objects, enabled or not, as long as the object is active.
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerStay(Collider* /*other*/) {}
};

class ICollisionHandler2D {
public:
    virtual ~ICollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

// Pointer callbacks on colliders (2D or 3D) under the main camera, for enabled behaviours of
// the collider's object: Down when the mouse button (or the first touch) goes down over it,
// Drag every frame after that while it is held, Up when it is released (wherever the pointer
// is), UpAsButton when it is released over the same collider, Enter / Over / Exit as the
// pointer comes over it, stays and leaves.
class IMouseHandler {
public:
    virtual ~IMouseHandler() = default;
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseOver() {}
    virtual void OnMouseExit() {}
};

} // namespace engine
