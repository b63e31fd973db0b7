/*
 * Holds its object on a circle round the centre's current position, so it follows a centre that
 * moves. Start measures the radius once; without a centre, Update leaves the object where it is.
 */
#include "GameContents/games/puzzles/PoradinCompany_puzzles_7c563b06/CircleMoving.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace GameContents::PoradinCompany_puzzles_7c563b06 {

void CircleMoving::Start()
{
    if (auto* c = center.Get()) radius = (c->GetTransform()->Position() - GetTransform()->Position()).Magnitude();
}

void CircleMoving::Update()
{
    auto* c = center.Get();
    if (!c) return;
    const engine::Vector3 middle = c->GetTransform()->Position();
    // Placed before the angle steps, so the first update uses the angle set in the scene.
    positionX = middle.x + std::cos(angle) * radius;
    positionY = middle.y + std::sin(angle) * radius;
    GetTransform()->SetPosition(engine::Vector3(positionX, positionY, 0));
    angle -= engine::Time::DeltaTime() * angularSpeed;
    if (angle >= 360.0f) angle = 0;
}

} // namespace GameContents::PoradinCompany_puzzles_7c563b06
