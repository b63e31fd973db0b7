/*
 * Runs a world-space drag from pick-up to landing or return. OnBeginDrag records the start, OnDrag
 * moves the piece and may land it early, and OnEndDrag judges the object under the pointer. Each
 * outcome builds a callback that restores the piece, handed to the animation if there is one and
 * run at once if not. Until it runs, _isDragging stays set and a new drag is refused. One static
 * reference, shared by these pieces, names the piece being dragged.
 */
#include "GameContents/kits/game_controller_base/DragAndDropSystem.h"

#include "GameContents/kits/game_controller_base/IdleHint.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>

namespace GameContents::GameControllerKit {


namespace {
engine::Ref<DragAndDropSystem>& CurrentWorldPiece()
{
    static engine::Ref<DragAndDropSystem> current;
    return current;
}
float PlanarSqrDistance(engine::Vector3 a, engine::Vector3 b)
{
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}
} // namespace

DragAndDropSystem* DragAndDropSystem::CurrentDraggingObject() { return CurrentWorldPiece().Get(); }

void DragAndDropSystem::Awake()
{
    CurrentWorldPiece() = nullptr;
    TakeOwnParts();
    _moveAnimationController = GetComponent<MoveAnimationControllerBase>();
    _collider = GetComponent<engine::Collider2D>();
}

void DragAndDropSystem::Start() { TakeMainCamera(); }

// Clears the shared reference only if it names this piece, so destroying a landed piece leaves
// another piece's drag alone.
void DragAndDropSystem::OnDestroy()
{
    if (CurrentWorldPiece().Get() == this) CurrentWorldPiece() = nullptr;
}

void DragAndDropSystem::ResetHint() const
{
    if (auto* hint = IIdleHint::Scene()) hint->ResetTimer();
}

void DragAndDropSystem::OnBeginDrag(engine::PointerEventData& eventData)
{
    if (!active || isBlocked || _isDragging) {
        CancelDrag(eventData);
        return;
    }
    ResetHint();
    CurrentWorldPiece() = this;
    _firstCatchCompleted = false;
    _originalPosition = GetTransform()->Position();
    BeginDragState();
    // With its own collider off, the piece does not block the rays that look for the slot beneath
    // it; OnEndDragPostProcess turns it on again.
    if (_collider) _collider->SetEnabled(false);
    if (_moveAnimationController) _moveAnimationController->OnBeginDrag(eventData);
}

void DragAndDropSystem::OnDrag(engine::PointerEventData& eventData)
{
    if (!active) {
        CancelDrag(eventData);
        return;
    }
    if (_moveAnimationController && !_moveAnimationController->IsAllowDrag(eventData)) return;
    ResetHint();
    auto* t = GetTransform();
    const engine::Vector3 p = GetPointerPos() + _dragOffset;
    if (!_catchPositionCotask.IsRunning()) {
        // Only the first move of a drag can start the catch-up. The tolerance is compared with a
        // squared distance, so 0.001 means about 0.03 units. A closer piece is set on the pointer
        // at once; while the routine runs, this method leaves the moving to it.
        if (!_firstCatchCompleted && (t->Position() - p).SqrMagnitude() >= catchPositionTolerance)
            _catchPositionCotask = StartRoutine(CatchPosition());
        else
            t->SetPosition(p);
        _firstCatchCompleted = true;
    }
    // A fitting slot near the piece takes it before any release.
    auto* camera = _mainCamera ? _mainCamera.Get() : engine::Camera::Main();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::MousePosition());
    const int count = engine::Physics2D::RaycastNonAlloc({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y},
                                                         _raycastHit2Ds);
    // Squared to match PlanarSqrDistance, which ignores depth: with 0.1 the limit is 0.01, so a
    // slot 0.05 off on both axes (0.005) is near enough and one 0.1 off on both (0.02) is not.
    const float snap = distanceToCenterForSnap * distanceToCenterForSnap;
    for (int i = 0; i < count; ++i) {
        auto* hit = _raycastHit2Ds[size_t(i)].transform;
        if (!hit || hit->GetSceneObject() == GetSceneObject()) continue;
        if (PlanarSqrDistance(hit->Position(), t->Position()) > snap) continue;
        if (PredictMoveResult(hit->GetSceneObject()) != MoveResult::Correct) continue;
        DoRightCondition(hit);
        CancelDrag(eventData);
        return;
    }
}

engine::Routine DragAndDropSystem::CatchPosition()
{
    // Each frame closes this share of the gap: at 0.1 and with the pointer still, a gap of 1
    // becomes 0.9, then 0.81. The upper clamp keeps a step from overshooting the pointer.
    const float speed = std::clamp(catchPositionLerpSpeed, 0.0f, 1.0f);
    for (;;) {
        auto* t = GetTransform();
        const engine::Vector3 target = GetPointerPos() + _dragOffset;
        t->SetPosition(t->Position() + (target - t->Position()) * speed);
        co_yield nullptr;
        if ((GetTransform()->Position() - (GetPointerPos() + _dragOffset)).SqrMagnitude() < catchPositionTolerance) break;
    }
    _catchPositionCotask = {};
}

void DragAndDropSystem::StopCatch()
{
    if (_catchPositionCotask.IsRunning()) StopRoutine(_catchPositionCotask);
    _catchPositionCotask = {};
}

void DragAndDropSystem::OnEndDrag(engine::PointerEventData& eventData)
{
    if (!active) {
        CancelDrag(eventData);
        return;
    }
    if (_moveAnimationController && !_moveAnimationController->IsAllowDrag(eventData)) {
        DoMissDrag();
        return;
    }
    StopCatch();
    ResetHint();
    engine::SceneObject* target = eventData.pointerCurrentRaycast.sceneObject.Get();
    ProceedMoveResult(PredictMoveResult(target), target);
}

void DragAndDropSystem::OnPointerClick(engine::PointerEventData& eventData)
{
    if (isBlocked) return;
    OnBeginDrag(eventData);
    OnEndDrag(eventData);
    ResetHint();
}

// A numbered target below 1 counts as a miss whatever its condition says, as does no target at
// all. OnDrag and OnEndDrag both ask here, so snapping and releasing agree.
MoveResult DragAndDropSystem::PredictMoveResult(engine::SceneObject* target) const
{
    if (!target) return MoveResult::Miss;
    if (auto* numbered = target->GetComponent<NumberDragCondition>(); numbered && numbered->number < 1)
        return MoveResult::Miss;
    return JudgeTarget(target);
}

void DragAndDropSystem::DoRightCondition(engine::Transform* target)
{
    // Otherwise the catch-up would go on pulling the piece to the pointer during the landing.
    StopCatch();
    // The component may be destroyed below while the landing still plays, so the callback holds
    // references to the parts and a copy of destroySelf instead of reading members.
    engine::Ref<DragAndDropSystem> self(this);
    engine::Ref<engine::Collider2D> collider = _collider;
    engine::Ref<engine::Graphic> image = _image;
    const bool leaves = destroySelf;
    DropCallback done;
    done.Join([self, collider, image, leaves] {
        // The component may have left the piece already; the piece's parts are settled here.
        if (auto* drag = self.Get()) drag->OnEndDragPostProcess();
        else {
            if (collider) collider->SetEnabled(true);
            if (image) image->SetRaycastTarget(true);
            CurrentWorldPiece() = nullptr;
        }
        // Comes after the restore above, which switches the graphic's hits back on and would undo
        // this if it ran later.
        if (leaves) {
            if (collider) engine::Object::Destroy(collider.Get());
            if (image) image->SetRaycastTarget(false);
        }
    });
    if (_moveAnimationController) _moveAnimationController->StartExecuteRightActionAnimation(target, std::move(done));
    else done();
    if (destroySelf) engine::Object::Destroy(this);
    if (destroyTarget && target)
        if (auto* slotCollider = target->GetComponent<engine::Collider2D>()) engine::Object::Destroy(slotCollider);
}

void DragAndDropSystem::DoWrongCondition(engine::Transform* target)
{
    // PlayReturn calls this before it returns, and only with a controller present, so the raw
    // captures and the unchecked controller hold.
    PlayReturn([this, target](DropCallback callback) {
        _moveAnimationController->ExecuteWrongActionAnimation(_originalLocalPosition, target, std::move(callback));
    });
}

void DragAndDropSystem::DoMissDrag()
{
    PlayReturn([this](DropCallback callback) {
        _moveAnimationController->ExecuteMissActionAnimation(_originalLocalPosition, std::move(callback));
    });
}

void DragAndDropSystem::PlayReturn(const std::function<void(DropCallback)>& animate)
{
    engine::Ref<DragAndDropSystem> self(this);
    DropCallback callback;
    callback.Join([self] {
        if (self) self->OnEndDragPostProcess();
    });
    // Without a controller nothing moves the piece back: the drag ends where it was released.
    if (!_moveAnimationController) {
        callback();
        return;
    }
    _moveAnimationController->SubscribeCallbacks(callback);
    animate(std::move(callback));
}

void DragAndDropSystem::OnEndDragPostProcess()
{
    if (_collider) _collider->SetEnabled(true);
    EndDragState();
    CurrentWorldPiece() = nullptr;
}

} // namespace GameContents::GameControllerKit
