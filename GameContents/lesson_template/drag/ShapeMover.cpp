/*
 * While movement is allowed and mouse button 0 is held, each frame either draws the piece closer
 * to the pointer or puts it straight onto it. SetAllowMovement starts or ends a drag; Update then
 * uses ReachHand until the gap is small enough, and MoveObject from there on.
 */
#include "GameContents/lesson_template/drag/ShapeMover.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace GameContents::LessonTemplate {

engine::Vector2 ShapeMover::PointerWorld()
{
    auto* camera = engine::Camera::Main();
    auto screen = engine::Input::MousePosition();
    if (!camera) return {screen.x, screen.y};
    auto world = camera->ScreenToWorldPoint(screen);
    return {world.x, world.y};
}

void ShapeMover::SetAllowMovement(bool isTrue)
{
    auto p = GetTransform()->Position();
    // Measured from the pointer to the piece at the moment of the call, so call this while the
    // pointer is still at the grab point.
    _offset = engine::Vector2{p.x, p.y} - PointerWorld();
    _movementAllowed = isTrue;
    if (!isTrue) _reachedHand = false;
}

void ShapeMover::MoveObject()
{
    auto target = PointerWorld();
    if (UseOffset) target = target + _offset;
    GetTransform()->SetPosition({target.x, target.y, 0});
}

void ShapeMover::ReachHand()
{
    auto p = GetTransform()->Position();
    auto hand = PointerWorld();
    // A share of the remaining gap: at 0.016 s a frame k is 0.32, so a gap of 1 shrinks to 0.68.
    float k = engine::Time::DeltaTime() * 20;
    engine::Vector3 next{p.x + k * (hand.x - p.x), p.y + k * (hand.y - p.y), p.z};
    GetTransform()->SetPosition(next);
    if ((hand - engine::Vector2{next.x, next.y}).Magnitude() < 0.1f) _reachedHand = true;
}

void ShapeMover::Update()
{
    if (!_movementAllowed || !engine::Input::GetMouseButton(0)) return;
    if (_reachedHand || UseOffset) MoveObject();
    else ReachHand();
}

} // namespace GameContents::LessonTemplate
