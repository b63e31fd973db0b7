/*
 * Holds a 2D body's pose, velocities, pending forces and requested moves for PhysicsWorld2D, which
 * each body joins on construction and leaves on destruction. The pose is kept twice: the body's
 * own value and the one last written to the transform, and comparing the transform with the latter
 * tells an outside move from the body's own. Pose reads and setters therefore call
 * SyncFromTransform first, while a pose set here reaches the transform only through
 * WriteTransform. Most changes also wake the body.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Maths.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld2D.h"

#include <cmath>

namespace engine {
namespace {
Vector2 Rotate(Vector2 v, float degrees)
{
    float r = degrees * Maths::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
} // namespace

Rigidbody2D::Rigidbody2D() { PhysicsWorld2D::Get().Add(this); }

Rigidbody2D::~Rigidbody2D()
{
    // Without a current engine the world is not asked for, so the removal is skipped.
    if (Engine::HasCurrent()) PhysicsWorld2D::Get().Remove(this);
}

bool Rigidbody2D::IsUsable() const
{
    return _simulated && GetSceneObject() && GetSceneObject()->ActiveInHierarchy() && !IsDestroying();
}

void Rigidbody2D::SyncFromTransform() const
{
    Transform* t = GetTransform();
    if (!t) return;
    Vector3 p = t->Position();
    float a = t->EulerAngles().z;
    // Compares with the last written pose, not with _position, so a pending SetPosition survives.
    // After writing (0, 0) and setting (5, 0), the transform still reads (0, 0), nothing differs
    // and 5 is kept. If the transform was moved too, its pose replaces the pending one.
    if (!_synced || (Vector2(p) - _writtenPosition).SqrMagnitude() > 1e-12f ||
        std::fabs(Maths::DeltaAngle(a, _writtenAngle)) > 1e-4f) {
        _position = p;
        _angle = a;
        _writtenPosition = p;
        _writtenAngle = a;
        _synced = true;
    }
}

void Rigidbody2D::WriteTransform()
{
    Transform* t = GetTransform();
    Vector3 p = t->Position();
    // Only x, y and the z angle belong to the body; depth and the other two angles are carried
    // over from the transform.
    if ((Vector2(p) - _position).SqrMagnitude() > 0) t->SetPosition({_position.x, _position.y, p.z});
    if (std::fabs(Maths::DeltaAngle(_angle, t->EulerAngles().z)) > 1e-4f) {
        Vector3 e = t->EulerAngles();
        t->SetEulerAngles({e.x, e.y, _angle});
    }
    // What the transform holds now is the body's own pose.
    _writtenPosition = Vector2(t->Position());
    // Reading back matters: if the transform returns a slightly different value than it was given,
    // the next sync would otherwise take that for an outside move.
    _writtenAngle = t->EulerAngles().z;
    _position = _writtenPosition;
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type)
{
    if (_type == type) return;
    _type = type;
    if (type == RigidbodyType2D::Static) {
        _velocity = {};
        _angularVelocity = 0;
    }
    WakeUp();
}

Vector2 Rigidbody2D::Position() const
{
    SyncFromTransform();
    return _position;
}

void Rigidbody2D::SetPosition(Vector2 p)
{
    // Syncing first marks any outside move as seen. Otherwise the next read would find that move
    // and overwrite the new position with it.
    SyncFromTransform();
    _position = p;
    WakeUp();
}

float Rigidbody2D::Rotation() const
{
    SyncFromTransform();
    return _angle;
}

void Rigidbody2D::SetRotation(float degrees)
{
    SyncFromTransform();
    _angle = degrees;
    WakeUp();
}

void Rigidbody2D::SetVelocity(Vector2 v)
{
    if (_type == RigidbodyType2D::Static) return;
    _velocity = v;
    // A zero velocity is stored without waking a sleeping body.
    if (v.SqrMagnitude() > 0) WakeUp();
}

void Rigidbody2D::SetAngularVelocity(float w)
{
    if (_type == RigidbodyType2D::Static) return;
    _angularVelocity = w;
    if (w != 0) WakeUp();
}

float Rigidbody2D::Mass() const { return _autoMass ? _computedMass : _mass; }

// The floor keeps the division in AddForce finite for zero or negative input.
void Rigidbody2D::SetMass(float mass) { _mass = mass > 1e-4f ? mass : 1e-4f; }

void Rigidbody2D::MovePosition(Vector2 position)
{
    _hasMove = true;
    _movePosition = position;
    WakeUp();
}

void Rigidbody2D::MoveRotation(float degrees)
{
    _hasMoveRotation = true;
    _moveRotation = degrees;
    WakeUp();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode)
{
    if (_type != RigidbodyType2D::Dynamic) return;
    // An impulse acts at once: 6 on a mass of 2 adds 3 to the velocity. A force is only summed
    // here.
    if (mode == ForceMode2D::Impulse) _velocity += force / Mass();
    else _force += force;
    WakeUp();
}

void Rigidbody2D::AddRelativeForce(Vector2 force, ForceMode2D mode) { AddForce(Rotate(force, Rotation()), mode); }

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode)
{
    if (_type != RigidbodyType2D::Dynamic) return;
    Vector2 r = position - WorldCenterOfMass();
    // 2D cross product, positive anticlockwise: a force (0, 2) applied at (1, 0) from the centre
    // of mass gives torque 2.
    float torque = r.x * force.y - r.y * force.x;
    AddForce(force, mode);
    AddTorque(torque, mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode)
{
    if (_type != RigidbodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Impulse) {
        // The quotient is in radians per second but the field is in degrees. With no inertia the
        // impulse has no effect on the spin.
        if (_inertia > 0) _angularVelocity += torque / _inertia * Maths::Rad2Deg;
    } else {
        _torque += torque;
    }
    WakeUp();
}

void Rigidbody2D::Sleep()
{
    _sleeping = true;
    _velocity = {};
    _angularVelocity = 0;
}

void Rigidbody2D::WakeUp()
{
    _sleeping = false;
    _sleepTime = 0;
}

Vector2 Rigidbody2D::WorldCenterOfMass() const { return Position() + Rotate(_localCenter, Rotation()); }

Vector2 Rigidbody2D::GetPointVelocity(Vector2 p) const
{
    Vector2 r = p - WorldCenterOfMass();
    float w = _angularVelocity * Maths::Deg2Rad;
    // Adds the spin's share, perpendicular to r: at 180 degrees per second a point one unit to the
    // right gains about (0, 3.14).
    return _velocity + Vector2{-w * r.y, w * r.x};
}

bool Rigidbody2D::IsTouching(const Collider2D* c) const
{
    return Engine::HasCurrent() && PhysicsWorld2D::Get().IsTouching(this, c);
}

} // namespace engine
