/*
 * Turns touch phases into a drag of the drop mark: a press near it grabs it, moves carry it and
 * recolour the arrow, a lift drops it. Moves and lifts do nothing unless a press has set
 * _isMoving.
 */
#include "GameContents/kits/tracing/DragController.h"

#include "GameContents/kits/tracing/ArrowLine.h"
#include "GameContents/kits/tracing/Marks.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace GameContents::Tracing {

void DragController::CheckTouch(engine::Vector3 position, engine::TouchPhase phase, int /*pointer*/)
{
    switch (phase) {
    case engine::TouchPhase::Ended:
        if (!_isMoving) return;
        _isMoving = false;
        OnDrop.Raise();
        return;
    case engine::TouchPhase::Moved:
        if (_isMoving) Move(position);
        return;
    case engine::TouchPhase::Began: {
        if (!_dropMark || !OverInterface(position)) return;
        const auto at = _dropMark->Position();
        // The offset is kept so the mark does not jump under the finger; a press 30 and 40 off in
        // x and y is exactly 50 away and still grabs.
        _delta = {position.x - at.x, position.y - at.y};
        if (_delta.Magnitude() > kGrab) return;
        _isMoving = true;
        OnTap.Raise(position);
        _dropMark->TapHandler();
        const bool guided = _arrow && _arrow->Decolor();
        if (!guided) {
            // Cleared here so the finger's later lift does not raise OnDrop a second time.
            _isMoving = false;
            OnDrop.Raise();
        }
        return;
    }
    default:
        return;
    }
}

void DragController::Move(engine::Vector3 position)
{
    if (!_dropMark) return;
    const engine::Vector3 at{position.x - _delta.x, position.y - _delta.y, 0};
    if (auto* view = _dropMark->View()) view->GetTransform()->SetPosition(at);
    OnMove.Raise();
    if (_arrow) _arrow->DyeOverlapped(at);
}

} // namespace GameContents::Tracing
