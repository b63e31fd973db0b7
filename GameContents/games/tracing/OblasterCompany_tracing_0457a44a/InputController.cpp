/*
 * Turns touch phases into taps and drags. A press raises OnTap and may begin a drag, moves shift
 * the current item and raise OnMove, and the end of the touch stops the drag.
 */
#include "GameContents/games/tracing/OblasterCompany_tracing_0457a44a/InputController.h"

#include "GameContents/games/tracing/OblasterCompany_tracing_0457a44a/Item.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace GameContents::OblasterCompany_tracing_0457a44a {

InputController::InputController() { pressAlsoMoves = true; }

void InputController::CheckTouch(engine::Vector3 position, engine::TouchPhase phase, int /*pointer*/)
{
    switch (phase) {
    case engine::TouchPhase::Began: {
        // The shell's megaphone may be the selected object; any other button swallows the press.
        if (!OverInterface(position, "IconMegafon")) return;
        // Raised before `_currentItem` is read, so a handler that sets or clears the item decides
        // whether this same press starts a drag.
        OnTap.Raise(position);
        if (!_currentItem) return;
        _isMoving = true;
        const auto at = _currentItem->Position();
        // Keeps the grab point, so the item doesn't jump to the finger: a press at (5, 3) on an
        // item at (4, 1) stores (1, 2), and a move to (7, 4) puts the item at (6, 2).
        _delta = {position.x - at.x, position.y - at.y};
        return;
    }
    case engine::TouchPhase::Moved:
        // After StopMoving, further moves of the same touch are ignored until a new press.
        if (_isMoving) Move(position);
        return;
    case engine::TouchPhase::Ended:
        _isMoving = false;
        return;
    default:
        return;
    }
}

void InputController::Move(engine::Vector3 position)
{
    if (!_currentItem) return;
    if (auto* view = _currentItem->View()) view->GetTransform()->SetPosition({position.x - _delta.x, position.y - _delta.y, 0});
    // Raised after the item is placed, so handlers read its new position.
    OnMove.Raise();
}

} // namespace GameContents::OblasterCompany_tracing_0457a44a
