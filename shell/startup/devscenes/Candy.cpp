/*
 * On Space, pushes the candy's own body along its up direction with one impulse. Separately, it
 * samples a ballistic arc from the force, the mass read at start and the 2D gravity, and can hand
 * those points to a line renderer. Movement by the input axes and keys is a third, independent
 * step.
 */
#include "shell/startup/devscenes/Candy.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"

namespace Velmora::DevScenes {

void Candy::Start()
{
    // The arc's mass comes from the body of `_sphere`, while the jump pushes the body on this
    // object. Without a sphere or a body on it, `_mass` keeps its value.
    if (auto* sphere = _sphere.Get())
        if (auto* body = sphere->GetComponent<engine::Rigidbody2D>()) _mass = body->Mass();
}

void Candy::Update()
{
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space)) return;
    engine::Log::Info("Candy: jump");
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        // Switched on before the push, so a candy that was held out of the simulation takes part
        // in it from its first jump.
        body->SetSimulated(true);
        const engine::Vector3 up = GetTransform()->Up();
        body->AddForce(engine::Vector2(up.x, up.y) * _force, engine::ForceMode2D::Impulse);
    }
}

std::vector<engine::Vector2> Candy::SimulateArc() const
{
    std::vector<engine::Vector2> points;
    // Without a mass the speed would be infinite: a massless sphere counts as 1.
    const float mass = _mass > 0 ? _mass : 1.0f;
    const float speed = _force / mass * engine::Time::FixedDeltaTime();
    const engine::Vector3 position3 = GetTransform()->Position();
    const engine::Vector3 up3 = GetTransform()->Up();
    const engine::Vector2 position(position3.x, position3.y);
    const engine::Vector2 up(up3.x, up3.y);
    const float gravityY = engine::Physics2D::Gravity().y;
    // s runs from 0 to 4.9 in steps of 0.1. Gravity adds s * s * gravityY / 2 to the height: with
    // a gravityY of -10, step 10 has s = 1 and lies 5 units below the straight line.
    for (int i = 0; i < s_arcPoints; ++i) {
        const float s = s_arcStep * float(i);
        engine::Vector2 point = position + up + up * speed * s;
        point.y += s * s * (gravityY / 2);
        points.push_back(point);
        // Tested after the point is stored, so the arc includes the point that touches.
        if (engine::Physics2D::OverlapCircle(point, _collisionCheckRadius)) break;
    }
    return points;
}

void Candy::DrawTrajectory()
{
    auto* line = _lr.Get();
    if (!line) return;
    std::vector<engine::Vector3> positions;
    for (auto p : SimulateArc()) positions.push_back({p.x, p.y, 0});
    line->SetPositions(positions);
}

void Candy::Movements()
{
    const float dt = engine::Time::DeltaTime();
    GetTransform()->Translate(
        {engine::Input::GetAxis("Horizontal") * 5 * dt, engine::Input::GetAxis("Vertical") * 5 * dt, 0});
    // The turn isn't scaled by the frame time as the translation is, so its speed follows the
    // number of calls.
    if (engine::Input::GetKey(engine::KeyCode::E)) GetTransform()->Rotate({0, 0, -0.5f});
    if (engine::Input::GetKey(engine::KeyCode::Q)) GetTransform()->Rotate({0, 0, 0.5f});
}

} // namespace Velmora::DevScenes
