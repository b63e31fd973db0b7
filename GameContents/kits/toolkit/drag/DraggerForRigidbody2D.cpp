#include "GameContents/kits/toolkit/drag/DraggerForRigidbody2D.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/tween/TargetTweens.h"

namespace GameContents::Toolkit {

engine::Vector3 AbstractDragger::GetTouchPointAsWorldPoint()
{
    if (!_cam && !Context().Profile().drag.cameraFromInitOnly) _cam = engine::Camera::Main();
    engine::Vector2 screen;
    if (_heldPointer && !Context().Profile().drag.touchPointFromFirstTouch) screen = *_heldPointer;
    else if (engine::Input::TouchCount() > 0) screen = engine::Input::GetTouch(0).position;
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
    _dragged = true;
    OnDownAction.Raise(GetTransform()->Position());
}

void DraggerForRigidbody2D::OnMouseDrag()
{
    if (!_dragged) return;
    if (!_cam && Context().Profile().drag.cameraFromInitOnly) {
        engine::Log::Warning("DraggerForRigidbody2D \"" + Name() + "\": dragged before its Init; no camera, no move");
        return;
    }
    if (_rigidbody2D) {
        const engine::Vector3 p = GetTouchPointAsWorldPoint();
        engine::DOMove(_rigidbody2D.Get(), engine::Vector2{p.x, p.y}, timeToTargetPosition);
    }
    OnDragAction.Raise(GetTransform()->Position());
}

void DraggerForRigidbody2D::OnMouseUp()
{
    _hasExit = false;
    EndDrag();
}

void DraggerForRigidbody2D::OnMouseExit()
{
    if (!_dragged) return;
    _hasExit = true;
    EndDrag();
}

void DraggerForRigidbody2D::OnMouseEnter()
{
    if (!_hasExit) return;
    _hasExit = false;
    OnMouseDown();
}

void DraggerForRigidbody2D::EndDrag()
{
    _dragged = false;
    OnUpAction.Raise(GetTransform()->Position());
}

} // namespace GameContents::Toolkit
