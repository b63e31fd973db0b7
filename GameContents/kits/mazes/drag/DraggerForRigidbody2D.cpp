/*
 * Pointer events open and close a drag, the finger's world point is kept in `touchPosition`, and
 * Update turns the gap from the body to that point into a smoothed velocity. Steering runs outside
 * drags too, so a release has to move the point back onto the body. The events carry the body's
 * position, not the finger's.
 */
#include "GameContents/kits/mazes/drag/DraggerForRigidbody2D.h"

#include "GameContents/kits/mazes/MazesFamily.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

#include <limits>

namespace GameContents::Mazes {

namespace {
// Within this distance of the finger the body is not pulled any more.
const float kRestDistance = 0.3f;
} // namespace

void DraggerForRigidbody2D::Init()
{
    SetEnabled(true);
    if (target) {
        rigidbody2D = target->GetSceneObject()->GetComponent<engine::Rigidbody2D>();
        collider2D = target->GetSceneObject()->GetComponent<engine::Collider2D>();
        // Used as the depth for the screen-to-world conversion: a target at z 5 gives 15.
        mZCoordinate = target->Position().z + 10;
    }
    if (collider2D) collider2D->SetEnabled(true);
    cam = engine::Camera::Main();
}

void DraggerForRigidbody2D::Disable()
{
    if (collider2D) collider2D->SetEnabled(false);
    SetEnabled(false);
}

bool DraggerForRigidbody2D::ReadsEveryFrame()
{
    return Context().Family<MazesFamily>().settings.dragForm == MazeSettings::DragForm::Walker;
}

// The body supplies only x and y, so z comes from the target's transform. Without a target, the
// dragger's own position stands in.
engine::Vector3 DraggerForRigidbody2D::BodyPosition() const
{
    if (!target) return GetTransform()->Position();
    engine::Vector3 p = target->Position();
    if (rigidbody2D) {
        const engine::Vector2 body = rigidbody2D->Position();
        p.x = body.x;
        p.y = body.y;
    }
    return p;
}

engine::Vector3 DraggerForRigidbody2D::GetTouchPointAsWorldPoint()
{
    engine::Vector2 screen;
    if (engine::Input::TouchCount() > 0) screen = engine::Input::GetTouch(0).position;
    if (!cam) return {screen.x, screen.y, 0};
    return cam->ScreenToWorldPoint({screen.x, screen.y, mZCoordinate});
}

void DraggerForRigidbody2D::Start()
{
    const engine::Vector3 p = BodyPosition();
    // Both points start on the body, so there is no gap to pull it before the first touch.
    touchPosition = rigidbodyPosition = {p.x, p.y};
}

void DraggerForRigidbody2D::FollowFinger()
{
    const engine::Vector3 finger = GetTouchPointAsWorldPoint();
    touchPosition = {finger.x, finger.y};
    OnDragAction.Raise(BodyPosition());
}

void DraggerForRigidbody2D::Update()
{
    if (dragged && ReadsEveryFrame()) FollowFinger();
    if (!rigidbody2D) return;
    rigidbodyPosition = rigidbody2D->Position();
    const engine::Vector2 d = touchPosition - rigidbodyPosition;
    const float length = d.Magnitude();
    // With the body at (0, 0) and the finger at (3, 4), the length is 5 and the direction (0.6,
    // 0.8), which speed 5 makes a velocity of (3, 4). The rest distance also keeps a zero length
    // out of the division.
    targetVelocity = length < kRestDistance ? engine::Vector2{} : d / length;
    const engine::Vector2 current = rigidbody2D->Velocity();
    // Starts from the body's actual velocity, so what a wall has taken away is accounted for.
    // `velocity` is SmoothDamp's own state between frames, not the body's speed.
    const engine::Vector3 next =
        engine::Vector3::SmoothDamp({current.x, current.y, 0}, {targetVelocity.x * speed, targetVelocity.y * speed, 0},
                                    velocity, smoothTime, std::numeric_limits<float>::infinity(), engine::Time::DeltaTime());
    rigidbody2D->SetVelocity({next.x, next.y});
}

// Also called directly by PlayerController when it arrives. `dragged` is cleared before the event,
// so handlers already see the drag as over.
void DraggerForRigidbody2D::InnerUp()
{
    touchPosition = rigidbodyPosition;
    if (rigidbody2D) rigidbody2D->SetVelocity({0, 0});
    dragged = false;
    OnUpAction.Raise(BodyPosition());
}

void DraggerForRigidbody2D::Down()
{
    dragged = true;
    OnDownAction.Raise(BodyPosition());
}

void DraggerForRigidbody2D::OnPointerDown(engine::PointerEventData&) { Down(); }

void DraggerForRigidbody2D::OnPointerUp(engine::PointerEventData&)
{
    // Otherwise a pointer entering after the release would start a new drag.
    hasExit = false;
    InnerUp();
}

void DraggerForRigidbody2D::OnPointerExit(engine::PointerEventData&)
{
    // A finger sliding off the character ends the drag as a release would.
    if (!dragged) return;
    hasExit = true;
    InnerUp();
}

// Coming back after sliding off counts as a fresh press and raises OnDownAction again.
void DraggerForRigidbody2D::OnPointerEnter(engine::PointerEventData&)
{
    if (!hasExit) return;
    hasExit = false;
    Down();
}

void DraggerForRigidbody2D::OnDrag(engine::PointerEventData&)
{
    // In the walker form Update already follows the finger, so reading it here too would raise
    // OnDragAction twice.
    if (dragged && !ReadsEveryFrame()) FollowFinger();
}

} // namespace GameContents::Mazes
