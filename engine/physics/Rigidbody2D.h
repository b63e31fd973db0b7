#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };
enum class CollisionDetectionMode2D { Discrete, Continuous };

// Freezing flags, combined with |.
enum RigidbodyConstraints2D : int {
    RigidbodyConstraintsNone = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = 3,
    FreezeAll = 7,
};

// A body moved by the 2D simulation: dynamic bodies feel gravity, forces and contacts;
// kinematic bodies move only by their velocity and MovePosition/MoveRotation and push dynamic
// bodies aside; static bodies stay. The body writes its pose to the transform after each step
// and takes the transform's pose when something else moved it.
class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return _type; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return _type == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool on) { SetBodyType(on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
    // A body that is not simulated takes no part in physics (its colliders neither).
    bool Simulated() const { return _simulated; }
    void SetSimulated(bool on) { _simulated = on; }

    Vector2 Position() const;
    // Teleports the body (the transform follows after the next step).
    void SetPosition(Vector2 p);
    // Degrees anticlockwise.
    float Rotation() const;
    void SetRotation(float degrees);
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 v);
    // Degrees per second.
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond);

    float Mass() const;
    void SetMass(float mass);
    // The mass from the colliders' areas and densities instead of the set value.
    bool UseAutoMass() const { return _autoMass; }
    void SetUseAutoMass(bool on) { _autoMass = on; }
    float Inertia() const { return _inertia; }
    float Drag() const { return _drag; }
    void SetDrag(float d) { _drag = d; }
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float d) { _angularDrag = d; }
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float s) { _gravityScale = s; }
    int Constraints() const { return _constraints; }
    void SetConstraints(int flags) { _constraints = flags; }
    bool FreezeRotationFlag() const { return (_constraints & FreezeRotation) != 0; }
    void SetFreezeRotation(bool on) { _constraints = on ? (_constraints | FreezeRotation) : (_constraints & ~FreezeRotation); }
    RigidbodySleepMode2D SleepMode() const { return _sleepMode; }
    void SetSleepMode(RigidbodySleepMode2D m) { _sleepMode = m; }
    CollisionDetectionMode2D CollisionDetection() const { return _detection; }
    void SetCollisionDetection(CollisionDetectionMode2D m) { _detection = m; }

    // Moves the body to the pose during the next step (sweeping through contacts for dynamic
    // bodies); the velocity it had is kept afterwards.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsSleeping() const { return _sleeping; }
    bool IsAwake() const { return !_sleeping; }
    void Sleep();
    void WakeUp();

    Vector2 WorldCenterOfMass() const;
    Vector2 GetPointVelocity(Vector2 worldPoint) const;
    bool IsTouching(const Collider2D* collider) const;
    // Whether it takes part in physics now.
    bool IsUsable() const;

    template <class V>
    void Fields(V& v)
    {
        v("_bodyType", _type)("_simulated", _simulated)("_mass", _mass)("_useAutoMass", _autoMass)("_drag", _drag)(
            "_angularDrag", _angularDrag)("_gravityScale", _gravityScale)("_constraints", _constraints)(
            "_sleepMode", _sleepMode)("_collisionDetection", _detection);
    }
    const char* TypeName() const override { return "Rigidbody2D"; }

private:
    friend class PhysicsWorld2D;
    // Takes the transform's pose when it moved since the body last wrote it.
    void SyncFromTransform() const;
    void WriteTransform();

    RigidbodyType2D _type = RigidbodyType2D::Dynamic;
    bool _simulated = true;
    float _mass = 1;
    bool _autoMass = false;
    float _drag = 0;
    float _angularDrag = 0.05f;
    float _gravityScale = 1;
    int _constraints = RigidbodyConstraintsNone;
    RigidbodySleepMode2D _sleepMode = RigidbodySleepMode2D::StartAwake;
    CollisionDetectionMode2D _detection = CollisionDetectionMode2D::Discrete;

    // Simulation state.
    mutable bool _synced = false;
    mutable Vector2 _position;
    mutable float _angle = 0; // degrees
    mutable Vector2 _writtenPosition;
    mutable float _writtenAngle = 0;
    Vector2 _velocity;
    float _angularVelocity = 0;
    Vector2 _force;
    float _torque = 0;
    bool _hasMove = false;
    Vector2 _movePosition;
    bool _hasMoveRotation = false;
    float _moveRotation = 0;
    bool _sleeping = false;
    float _sleepTime = 0;
    float _computedMass = 1;
    float _inertia = 0;
    Vector2 _localCenter;
};

} // namespace engine
