#include "apptoolkit/bezier/MovableObject.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"

namespace BezierMoving {

void MovableObject::OnEnable() { StartRoutine(Move()); }

void MovableObject::Turn(engine::Vector3 towards)
{
    auto* object = _object.Get();
    engine::Vector3 direction = towards - object->LocalPosition();
    if (direction.SqrMagnitude() < 1e-12f) return; // no way to face: keep the last turn
    auto look = engine::Quaternion::LookRotation(direction, -object->Forward());
    auto q = look * engine::Quaternion::Euler(0, 0, _zRotation);
    // A turn in the screen plane only.
    engine::Quaternion planar(0, 0, q.z, q.w);
    if (planar.z * planar.z + planar.w * planar.w < 1e-12f) return;
    object->SetRotation(planar.Normalized());
}

engine::Routine MovableObject::Move()
{
    float t = 0;
    if (!IsActiveAndEnabled()) co_return;
    while (IsActiveAndEnabled()) {
        bool moved = false;
        for (size_t i = 0; i < _bezierPaths.size(); ++i) {
            auto* path = _bezierPaths[i].Get();
            auto points = path ? path->ControlPoints() : std::nullopt;
            if (!points || !_object) {
                engine::Log::Warning("MovableObject: path " + std::to_string(i) + " has no four control points or nothing to move");
                continue;
            }
            moved = true;
            while (t < 1) {
                t += _speed * _speedCurve.Evaluate(engine::Time::DeltaTime());
                engine::Vector3 b = BezierPath::Evaluate(*points, t);
                if (!_object) co_return;
                Turn(b);
                _object->SetLocalPosition({b.x, b.y, 0});
                co_await engine::WaitForFixedUpdate{};
            }
            t = 0;
            co_await engine::WaitForSeconds{_pauseBetweenPaths};
        }
        // No usable path: nothing would ever move, so the route ends instead of spinning.
        if (!moved) co_return;
    }
}

} // namespace BezierMoving
