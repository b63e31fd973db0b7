/*
 * Moves a held piece after a pointer in world space, frame by frame, while movement is allowed.
 * SetAllowMovement opens and closes the movement; Update then works in one of three forms:
 * press-pointer, grab-offset or first mouse button. In the first and last, ReachHand eases the
 * piece towards the pointer until it is within 0.1 of it, and MoveObject pins it there from then
 * on; UseOffset goes straight to MoveObject. Each move ends in ClampPosition, so the clampers have
 * the last word.
 */
#include "GameContents/kits/lesson_template/drag/ShapeMover.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace GameContents::LessonTemplate {

engine::Vector2 ShapeMover::PointerWorld()
{
    auto* camera = engine::Camera::Main();
    auto screen = engine::Input::MousePosition();
    if (!camera) return {screen.x, screen.y};
    auto world = camera->ScreenToWorldPoint(screen);
    return {world.x, world.y};
}

engine::Vector2 ShapeMover::FollowedPointerWorld() const
{
    // With no press on record the press-pointer form uses the primary pointer too, so an offset
    // taken before PointerPressed is measured against that one.
    if (!_followsPressPointer || !_currentEventData) return PointerWorld();
    auto* camera = engine::Camera::Main();
    const engine::Vector2 screen = _currentEventData->position;
    if (!camera) return screen;
    auto world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y};
}

void ShapeMover::PointerPressed(const engine::PointerEventData& eventData)
{
    if (!_followsPressPointer) return;
    _currentEventData = eventData;
    _isHold = true;
}

void ShapeMover::PointerReleased()
{
    _currentEventData.reset();
    _isHold = false;
}

namespace {
// Where the pointer of `id` is now: the finger of that id while it touches, else the mouse.
bool CurrentScreenPosition(int id, engine::Vector2& out)
{
    for (const auto& touch : engine::Input::Touches())
        if (touch.fingerId == id) {
            out = touch.position;
            return true;
        }
    // Negative ids fall back to the mouse. An id of 0 or more without a touch leaves `out` as it
    // was, so the piece keeps its last known aim.
    if (id < 0) {
        auto mouse = engine::Input::MousePosition();
        out = {mouse.x, mouse.y};
        return true;
    }
    return false;
}
} // namespace

void ShapeMover::SetAllowMovement(bool isTrue)
{
    auto p = GetTransform()->Position();
    // Piece minus pointer: a piece at (5, 2) and a pointer at (4, 4) give (1, -2), which
    // MoveObject adds back so that the piece does not jump.
    if (!_grabOffsetOnTouchDown) _offset = engine::Vector2{p.x, p.y} - FollowedPointerWorld();
    _movementAllowed = isTrue;
    if (!isTrue) _reachedHand = false;
}

engine::Vector2 ShapeMover::Centralize(engine::Vector2 pos) const
{
    auto* rt = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!rt) return pos;
    auto rect = rt->GetRect();
    auto scale = rt->LossyScale();
    auto pivot = rt->Pivot();
    // With pivot x 0, width 200 and scale 0.01 the shift is -0.5 * 200 * 0.01 = -1: the left edge
    // goes 1 to the left and the centre lands on `pos`.
    return {pos.x + (pivot.x - 0.5f) * rect.width * scale.x, pos.y + (pivot.y - 0.5f) * rect.height * scale.y};
}

void ShapeMover::ClampPosition()
{
    auto p = GetTransform()->Position();
    // An unset clamper leaves its side open. Left comes after right and bottom after top, so left
    // and bottom win if a pair crosses.
    if (ClamperRight) p.x = std::min(p.x, ClamperRight->Position().x);
    if (ClamperLeft) p.x = std::max(p.x, ClamperLeft->Position().x);
    if (ClamperTop) p.y = std::min(p.y, ClamperTop->Position().y);
    if (ClamperBottom) p.y = std::max(p.y, ClamperBottom->Position().y);
    GetTransform()->SetPosition(p);
}

void ShapeMover::MoveObject()
{
    auto target = FollowedPointerWorld();
    if (UseOffset) target = target + _offset;
    if (_centralize) target = Centralize(target);
    GetTransform()->SetPosition({target.x, target.y, 0});
    ClampPosition();
}

void ShapeMover::ReachHand()
{
    auto p = GetTransform()->Position();
    auto hand = FollowedPointerWorld();
    auto aim = _centralize ? Centralize(hand) : hand;
    // The share of the remaining gap covered in this frame: 0.02 s gives 0.4, so a gap of 10
    // shrinks to 6.
    float k = engine::Time::DeltaTime() * 20;
    engine::Vector3 next{p.x + k * (aim.x - p.x), p.y + k * (aim.y - p.y), _reachesOnPlane ? 0.0f : p.z};
    GetTransform()->SetPosition(next);
    ClampPosition();
    next = GetTransform()->Position();
    if ((hand - engine::Vector2{next.x, next.y}).Magnitude() < 0.1f) _reachedHand = true;
}

void ShapeMover::Update()
{
    if (_followsPressPointer) {
        if (!_isHold || !_movementAllowed || !_currentEventData) return;
        // Refreshed before the move, because both moves read this position through
        // FollowedPointerWorld.
        CurrentScreenPosition(_currentEventData->pointerId, _currentEventData->position);
        if (_reachedHand || UseOffset) MoveObject();
        else ReachHand();
        return;
    }
    // A new press must bring the object onto the finger again before it sticks to it.
    if (engine::Input::GetMouseButtonUp(0)) _reachedHand = false;
    if (_grabOffsetOnTouchDown) {
        // Comes before the permission test, so the offset is recorded even if movement is allowed
        // only later in the same touch.
        if (engine::Input::GetMouseButtonDown(0)) {
            auto p = GetTransform()->Position();
            _offset = engine::Vector2{p.x, p.y} - PointerWorld();
            return;
        }
        if (!_movementAllowed || !engine::Input::GetMouseButton(0)) return;
        auto target = PointerWorld() + _offset;
        GetTransform()->SetPosition({target.x, target.y, 0});
        ClampPosition();
        return;
    }
    if (!_movementAllowed || !engine::Input::GetMouseButton(0)) return;
    if (_reachedHand || UseOffset) MoveObject();
    else ReachHand();
}

} // namespace GameContents::LessonTemplate
