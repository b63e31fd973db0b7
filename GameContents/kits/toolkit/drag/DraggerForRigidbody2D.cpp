/*
 * Turns presses, drags and releases into short tweens of a 2D body toward the pointer, and raises
 * down, drag and up actions with the transform's position. Collider callbacks and event-system
 * pointer events end in the same private steps, and the profile's input setting lets just one of
 * the two families through. The steps share _dragged, without which a drag step does nothing, and
 * _hasExit, which lets a return to the body start the drag again.
 */
#include "GameContents/kits/toolkit/drag/DraggerForRigidbody2D.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/tween/TargetTweens.h"

namespace GameContents::Toolkit {

// The held pointer comes first, then the first touch, then the screen origin. Without a camera the
// screen coordinates are returned unconverted with z 0, so callers get a point in either case.
engine::Vector3 AbstractDragger::GetTouchPointAsWorldPoint()
{
    if (!_cam && !Context().Profile().drag.cameraFromInitOnly) _cam = engine::Camera::Main();
    const auto& drag = Context().Profile().drag;
    // Under interface pointer input the point is the held pointer's (the screen origin without
    // one); the touch list is read only by the collider's input and the first-touch form.
    const bool firstTouch = !UsesUiPointer() || drag.touchPointFromFirstTouch;
    engine::Vector2 screen;
    if (_heldPointer && !drag.touchPointFromFirstTouch) screen = *_heldPointer;
    else if (firstTouch && engine::Input::TouchCount() > 0) screen = engine::Input::GetTouch(0).position;
    if (!_cam) return {screen.x, screen.y, 0};
    return _cam->ScreenToWorldPoint({screen.x, screen.y, _mZCoordinate});
}

bool AbstractDragger::UsesUiPointer() { return Context().Profile().drag.input == DragSettings::Input::UiPointer; }

void DraggerForRigidbody2D::Init()
{
    SetEnabled(true);
    _rigidbody2D = GetComponent<engine::Rigidbody2D>();
    _collider2D = GetComponent<engine::Collider2D>();
    if (_collider2D) _collider2D->SetEnabled(true);
    _cam = engine::Camera::Main();
}

void DraggerForRigidbody2D::Disable()
{
    if (_collider2D) _collider2D->SetEnabled(false);
    SetEnabled(false);
}

void DraggerForRigidbody2D::OnMouseDown()
{
    if (!UsesUiPointer()) Press();
}

void DraggerForRigidbody2D::OnMouseDrag()
{
    if (!UsesUiPointer()) DragStep();
}

void DraggerForRigidbody2D::OnMouseUp()
{
    if (!UsesUiPointer()) Lift();
}

void DraggerForRigidbody2D::OnMouseExit()
{
    if (!UsesUiPointer()) Exit();
}

void DraggerForRigidbody2D::OnMouseEnter()
{
    if (!UsesUiPointer()) Enter();
}

void DraggerForRigidbody2D::Hold(const engine::PointerEventData& eventData)
{
    _heldPointer = eventData.position;
    _heldPointerId = eventData.pointerId;
}

void DraggerForRigidbody2D::OnPointerDown(engine::PointerEventData& eventData)
{
    if (!UsesUiPointer()) return;
    // The pointer is stored before Press, so a listener of the down action that asks for the touch
    // point gets the one of this press.
    Hold(eventData);
    Press();
}

void DraggerForRigidbody2D::OnDrag(engine::PointerEventData& eventData)
{
    if (!UsesUiPointer()) return;
    Hold(eventData);
    DragStep();
}

void DraggerForRigidbody2D::OnPointerUp(engine::PointerEventData&)
{
    if (!UsesUiPointer()) return;
    _heldPointer.reset();
    _heldPointerId = -1;
    Lift();
}

void DraggerForRigidbody2D::OnPointerExit(engine::PointerEventData&)
{
    if (UsesUiPointer()) Exit();
}

void DraggerForRigidbody2D::OnPointerEnter(engine::PointerEventData&)
{
    if (UsesUiPointer()) Enter();
}

void DraggerForRigidbody2D::Press()
{
    _dragged = true;
    OnDownAction.Raise(GetTransform()->Position());
}

void DraggerForRigidbody2D::DragStep()
{
    if (!_dragged) return;
    if (!_cam && Context().Profile().drag.cameraFromInitOnly) {
        engine::Log::Warning("DraggerForRigidbody2D \"" + Name() + "\": dragged before its Init; no camera, no move");
        return;
    }
    if (_rigidbody2D) {
        const engine::Vector3 p = GetTouchPointAsWorldPoint();
        // Each step starts a tween that lasts timeToTargetPosition, 0.1 by default, so the body
        // trails the pointer instead of jumping to it.
        engine::DOMove(_rigidbody2D.Get(), engine::Vector2{p.x, p.y}, timeToTargetPosition);
    }
    OnDragAction.Raise(GetTransform()->Position());
}

void DraggerForRigidbody2D::Lift()
{
    // Forgets an earlier exit; otherwise the next Enter would start a drag although the finger has
    // been lifted.
    _hasExit = false;
    EndDrag();
}

void DraggerForRigidbody2D::Exit()
{
    // Passing over the body without dragging it must not set _hasExit, or a later Enter would
    // count as a press.
    if (!_dragged) return;
    _hasExit = true;
    EndDrag();
}

void DraggerForRigidbody2D::Enter()
{
    if (!_hasExit) return;
    // Cleared before Press, so one exit allows one resumed drag.
    _hasExit = false;
    Press();
}

void DraggerForRigidbody2D::EndDrag()
{
    _dragged = false;
    OnUpAction.Raise(GetTransform()->Position());
}

} // namespace GameContents::Toolkit
