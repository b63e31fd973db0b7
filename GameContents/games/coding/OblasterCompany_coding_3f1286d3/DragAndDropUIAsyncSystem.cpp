/*
 * Turns pointer events into the drag and drop of a canvas piece. Beginning a drag records the
 * start position and pointer offset, dragging follows the pointer, and ending it judges the object
 * under the pointer and starts one of three drop tasks without waiting for it. Each task awaits
 * its animation and then calls OnEndDragPostProcess, which releases the piece for the next drag.
 * All pieces share a single reference to the one being dragged.
 */
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/DragAndDropUIAsyncSystem.h"

#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/CodingController.h"

#include "GameContents/kits/game_controller_base/DropJudgement.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace GameContents::OblasterCompany_coding_3f1286d3 {

using GameControllerKit::DragConditionBase;

namespace {
engine::Ref<DragAndDropUIAsyncSystem>& CurrentCanvasPiece()
{
    // A function-local static, created on first use and shared by all pieces; as a Ref it is read
    // through Get, which can give null.
    static engine::Ref<DragAndDropUIAsyncSystem> current;
    return current;
}
void StopCanvasDrag(engine::PointerEventData& eventData) { eventData.pointerDrag = nullptr; }
} // namespace

DragAndDropUIAsyncSystem* DragAndDropUIAsyncSystem::CurrentDraggingObject() { return CurrentCanvasPiece().Get(); }

void DragAndDropUIAsyncSystem::Awake()
{
    CurrentCanvasPiece() = nullptr;
    _transform = dynamic_cast<engine::RectTransform*>(GetTransform());
    _dragCondition = GetComponent<DragConditionBase>();
    _animationUnitsController = GetComponent<AnimationUnitsControllerAsync>();
    _image = GetComponent<engine::Graphic>();
}

void DragAndDropUIAsyncSystem::Start()
{
    // Without a controller the canvas stays unset, and OnDrag then leaves the piece where it is.
    if (auto* controller = GameControllerKit::GameControllerBase::Instance()) {
        canvasTransform = dynamic_cast<engine::RectTransform*>(controller->GetTransform());
        _mainCamera = controller->MainCamera();
    }
}

void DragAndDropUIAsyncSystem::OnDestroy()
{
    // Only the dragged piece clears the shared reference, so destroying another one does not
    // disturb a drag in progress.
    if (CurrentCanvasPiece().Get() == this) CurrentCanvasPiece() = nullptr;
}

engine::Vector3 DragAndDropUIAsyncSystem::GetPointerPos() const
{
    return GameControllerKit::PointerInWorld(_mainCamera.Get(), GetTransform()->Position().z);
}

void DragAndDropUIAsyncSystem::OnPointerDown(engine::PointerEventData&)
{
    if (_animationUnitsController) _animationUnitsController->OnItemTouched();
}

void DragAndDropUIAsyncSystem::OnBeginDrag(engine::PointerEventData& eventData)
{
    // _isDragging stays true until the drop's animation is over. A piece still flying home
    // therefore cannot be grabbed, which would record a point in mid-flight as its start.
    if (!active || _isDragging || locked) {
        StopCanvasDrag(eventData);
        return;
    }
    BeginDrag(eventData).Forget();
}

engine::Task<> DragAndDropUIAsyncSystem::BeginDrag(engine::PointerEventData& eventData)
{
    _isDragging = true;
    CurrentCanvasPiece() = this;
    _originalLocalPosition = GetTransform()->LocalPosition();
    // Keeps the grabbed point under the pointer. A piece at x = 5 grabbed at 4.8 has an offset of
    // 0.2, so a pointer at 7 puts it at 7.2.
    _dragOffset = GetTransform()->Position() - GetPointerPos();
    // The image must not catch raycasts during the drag, or the drop would find the piece itself
    // and not the slot beneath it.
    if (_image) _image->SetRaycastTarget(false);
    if (_animationUnitsController) co_await _animationUnitsController->OnBeginDrag(eventData);
}

void DragAndDropUIAsyncSystem::OnDrag(engine::PointerEventData& eventData)
{
    if (!active || locked) {
        StopCanvasDrag(eventData);
        return;
    }
    auto* canvas = canvasTransform.Get();
    if (!canvas) return;
    engine::Vector2 local;
    const engine::Vector3 screen = engine::Input::MousePosition();
    // The screen point is projected onto the canvas plane and then taken to world space, where the
    // offset was measured. If the projection fails, the piece keeps its last position.
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas, {screen.x, screen.y}, _mainCamera.Get(),
                                                                          local))
        return;
    const engine::Vector3 world = canvas->TransformPoint(engine::Vector3(local.x, local.y, 0));
    GetTransform()->SetPosition(world + _dragOffset);
}

void DragAndDropUIAsyncSystem::OnEndDrag(engine::PointerEventData& eventData)
{
    if (!active || locked) {
        StopCanvasDrag(eventData);
        return;
    }
    // Null when the pointer is over nothing; PredictMoveResult accepts that.
    engine::SceneObject* target = eventData.pointerCurrentRaycast.sceneObject.Get();
    ProceedMoveResult(PredictMoveResult(target), target);
}

void DragAndDropUIAsyncSystem::OnPointerClick(engine::PointerEventData& eventData)
{
    if (locked) return;
    Tap(eventData).Forget();
}

engine::Task<> DragAndDropUIAsyncSystem::Tap(engine::PointerEventData& eventData)
{
    if (!_animationUnitsController) co_return;
    engine::Ref<DragAndDropUIAsyncSystem> self(this);
    const bool wentHome = co_await _animationUnitsController->OnPointerClick(eventData);
    // Reverses the deactivation made by DoRightCondition. Without deactivateSelf the flag is left
    // alone, as this class did not clear it.
    if (self && wentHome && deactivateSelf) active = true;
}

MoveResult DragAndDropUIAsyncSystem::PredictMoveResult(engine::SceneObject* target) const
{
    // A missing target and a target without a drag condition look the same to the judge: both
    // arrive as null.
    auto* other = target ? target->GetComponent<DragConditionBase>() : nullptr;
    return GameControllerKit::JudgeMove(_dragCondition.Get(), other);
}

void DragAndDropUIAsyncSystem::ProceedMoveResult(MoveResult result, engine::SceneObject* target)
{
    switch (result) {
    // Correct and Wrong dereference the target, so they may only be passed with a real one; Miss
    // does not use it.
    case MoveResult::Correct: DoRightCondition(target->GetTransform()).Forget(); break;
    case MoveResult::Wrong: DoWrongCondition(target->GetTransform()).Forget(); break;
    case MoveResult::Miss: DoMissDrag().Forget(); break;
    }
}

engine::Task<> DragAndDropUIAsyncSystem::DoRightCondition(engine::Ref<engine::Transform> target)
{
    engine::Ref<DragAndDropUIAsyncSystem> self(this);
    if (_animationUnitsController) co_await _animationUnitsController->StartExecuteRightActionAnimation(target);
    // The piece may have been destroyed while the animation ran, and then no member may be
    // touched.
    if (!self) co_return;
    OnEndDragPostProcess();
    if (deactivateSelf) active = false;
    if (destroySelf) {
        // OnEndDragPostProcess has just turned raycasts on again. Destroy is given this behaviour
        // and not its scene object, so the image is switched off to keep it from catching the
        // pointer.
        if (_image) _image->SetRaycastTarget(false);
        engine::Object::Destroy(this);
    }
}

engine::Task<> DragAndDropUIAsyncSystem::DoWrongCondition(engine::Ref<engine::Transform> target)
{
    engine::Ref<DragAndDropUIAsyncSystem> self(this);
    if (_animationUnitsController)
        co_await _animationUnitsController->StartExecuteWrongActionAnimation(_originalLocalPosition, target);
    if (self) OnEndDragPostProcess();
}

engine::Task<> DragAndDropUIAsyncSystem::DoMissDrag()
{
    engine::Ref<DragAndDropUIAsyncSystem> self(this);
    if (_animationUnitsController)
        co_await _animationUnitsController->StartExecuteMissActionAnimation(_originalLocalPosition);
    if (self) OnEndDragPostProcess();
}

// The shared end of all three drops; until it runs, OnBeginDrag refuses the piece.
void DragAndDropUIAsyncSystem::OnEndDragPostProcess()
{
    if (_image) _image->SetRaycastTarget(true);
    CurrentCanvasPiece() = nullptr;
    _isDragging = false;
}

} // namespace GameContents::OblasterCompany_coding_3f1286d3
