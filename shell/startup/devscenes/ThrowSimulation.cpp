/*
 * Computes a launch speed that covers the distance to the target, then moves the projectile frame
 * by frame in a routine until the flight time has passed.
 */
#include "shell/startup/devscenes/ThrowSimulation.h"

#include "engine/core/Maths.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Velmora::DevScenes {

ThrowSimulation::Flight ThrowSimulation::ComputeFlight(float distance, float firingAngleDegrees, float gravity)
{
    Flight flight;
    const float angle = firingAngleDegrees * engine::Maths::Deg2Rad;
    const float sin2 = std::sin(2 * angle);
    // No distance, or an angle that cannot reach it: no flight rather than a division by zero.
    if (distance <= 0 || gravity <= 0 || sin2 <= 0) return flight;
    // Solves the range formula distance = speed² * sin(2 * angle) / gravity for the speed. With
    // distance 9.8, 45 degrees and gravity 9.8 the speed is 9.8, vx and vy are about 6.93 and the
    // flight lasts about 1.41 s.
    const float speed = std::sqrt(distance / (sin2 / gravity));
    flight.vx = speed * std::cos(angle);
    flight.vy = speed * std::sin(angle);
    // An angle such as 225 degrees passes the sine check but has a negative vx; it gets no
    // duration.
    flight.duration = flight.vx > 0 ? distance / flight.vx : 0;
    return flight;
}

engine::Routine ThrowSimulation::SimulateProjectile()
{
    co_await engine::WaitForSeconds{1.5f};
    auto* projectile = Projectile.Get();
    auto* origin = myTransform.Get();
    auto* target = Target.Get();
    if (!projectile || !origin || !target) co_return;
    projectile->SetPosition(origin->Position());
    const float distance = engine::Vector3::Distance(projectile->Position(), target->Position());
    const Flight flight = ComputeFlight(distance, firingAngle, gravity);
    // With both positions equal there is no direction to look in; the flight is then empty and the
    // loop below doesn't run.
    if (distance > 0) projectile->LookAt(target->Position());
    float elapsed = 0;
    while (elapsed < flight.duration) {
        // The routine was suspended since the last step and the projectile may be gone, so the
        // reference is tested before the raw pointer is used again.
        if (!Projectile) co_return;
        const float dt = engine::Time::DeltaTime();
        // The projectile faces the target, so z carries it along the throw, while y rises at first
        // and falls once gravity * elapsed exceeds vy.
        projectile->Translate({0, (flight.vy - gravity * elapsed) * dt, flight.vx * dt});
        elapsed += dt;
        co_await engine::NextFrame{};
    }
}

} // namespace Velmora::DevScenes
