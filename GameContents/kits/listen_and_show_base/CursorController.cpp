/*
 * Decides when the hint hand appears and where it starts. Execute counts down while the timer
 * runs; on expiry it works through the list of operations, and ShowCursor asks the root for the
 * target, places the hand and sets the next countdown. Running state, remaining time and the
 * operation list are separate: freezing the timer changes neither of the others, and an empty list
 * shows nothing however long the timer runs.
 */
#include "GameContents/kits/listen_and_show_base/CursorController.h"

#include "GameContents/kits/listen_and_show_base/Cursor.h"
#include "GameContents/kits/listen_and_show_base/IRoot.h"

#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace GameContents::ListenAndShow {

CursorController::CursorController(IRoot* root, engine::Vector3 position, engine::Ref<Cursor> cursor, bool MoveCursor)
    : _cursorBlueprint(cursor), _root(root), _position(position), _isCursorMove(MoveCursor)
{
}

void CursorController::StartHint()
{
    _timerIsRunning = true;
    _cursorOperation.push_back(_isCursorMove ? CursorOperation::MoveCursorAppearance
                                             : CursorOperation::CursorOnPlaceAppearance);
}

void CursorController::Execute(float deltaTime)
{
    if (!_timerIsRunning) return;
    // Counting and firing happen in different frames: with 0.01 s left, a frame of 0.016 s brings
    // the time to -0.006 and the following call shows the hand.
    if (_timeRemaining > 0) {
        _timeRemaining -= deltaTime;
        return;
    }
    // A copy: an entry may change the list.
    const auto operations = _cursorOperation;
    for (auto op : operations) {
        if (op == CursorOperation::MoveCursorAppearance)
            MoveCursorAppearance();
        else
            CursorOnPlaceAppearance();
    }
    // Without an entry the timer would stand at zero and fire every frame.
    if (operations.empty()) RefreshTimer();
}

void CursorController::CursorOnPlaceAppearance() { ShowCursor(true); }

void CursorController::MoveCursorAppearance() { ShowCursor(false); }

void CursorController::ShowCursor(bool onPlace)
{
    Cursor* cursor = _cursorBlueprint.Get();
    engine::Vector3 target;
    // No answer waits (between a right tap and the next task): no hand this time.
    if (!cursor || !_root || !_root->GetActualTargetPosition(target)) {
        RefreshTimer();
        return;
    }
    // A moving hand is put back to its start for each hint, since the previous one left it at the
    // old target.
    cursor->GetTransform()->SetPosition(onPlace ? target : _position);
    cursor->GetTransform()->SetRotation(engine::Quaternion::Identity());
    cursor->GetSceneObject()->SetActive(true);
    if (onPlace)
        cursor->TapAnimationOnPlace();
    else
        cursor->TapMoveAnimation(target);
    // The hint's own length is added so that the idle time counts from its end: a hint of 2.2 s
    // gives 10.2 s until the next.
    _timeRemaining = cursor->GetDelayTimeRemaining() + TIME_REMAINING;
}

void CursorController::StopHint() { _timerIsRunning = false; }

void CursorController::StopHintAndReset()
{
    _timerIsRunning = false;
    RefreshTimer();
}

void CursorController::RestoreHint() { _timerIsRunning = true; }

void CursorController::HideCursor()
{
    if (auto* cursor = _cursorBlueprint.Get(); cursor && cursor->GetSceneObject()->ActiveSelf()) cursor->Hide();
}

void CursorController::Dispose()
{
    auto it = std::find(_cursorOperation.rbegin(), _cursorOperation.rend(), CursorOperation::MoveCursorAppearance);
    // A reverse iterator's base() lies one element further on, so it is advanced first to make
    // base() name the found entry itself. From on-place, moving, moving, the third entry goes.
    if (it != _cursorOperation.rend()) _cursorOperation.erase(std::next(it).base());
}

} // namespace GameContents::ListenAndShow
