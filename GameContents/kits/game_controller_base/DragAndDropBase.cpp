/*
 * Supplies the steps a drag is built from: reading the pointer, recording the start, judging the
 * target and sending the result to one of three endings. TakeOwnParts and TakeMainCamera fill the
 * references the other steps read, so a form calls them before its first drag. BeginDragState and
 * EndDragState are a pair around the drag and its drop animation.
 */
#include "GameContents/kits/game_controller_base/DragAndDropBase.h"

#include "GameContents/kits/game_controller_base/DropJudgement.h"
#include "GameContents/kits/game_controller_base/GameControllerBase.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::GameControllerKit {

void DragAndDropBase::CancelDrag(engine::PointerEventData& eventData) { eventData.pointerDrag = nullptr; }

void DragAndDropBase::TakeOwnParts()
{
    _dragCondition = GetComponent<DragConditionBase>();
    _image = GetComponent<engine::Graphic>();
}

void DragAndDropBase::TakeMainCamera()
{
    if (auto* controller = GameControllerBase::Instance()) _mainCamera = controller->MainCamera();
}

engine::Vector3 DragAndDropBase::GetPointerPos() const
{
    return PointerInWorld(_mainCamera.Get(), GetTransform()->Position().z);
}

void DragAndDropBase::BeginDragState()
{
    _isDragging = true;
    auto* t = GetTransform();
    _originalLocalPosition = t->LocalPosition();
    // The offset keeps the piece from jumping to the pointer: grabbed at x 3 while lying at x 5,
    // it keeps +2, so a pointer at 4 puts it at 6.
    _dragOffset = t->Position() - GetPointerPos();
    if (_image) _image->SetRaycastTarget(false);
}

void DragAndDropBase::EndDragState()
{
    if (_image) _image->SetRaycastTarget(true);
    _isDragging = false;
}

DragConditionBase* DragAndDropBase::GetTargetDragConditionBase(engine::SceneObject* target)
{
    return target ? target->GetComponent<DragConditionBase>() : nullptr;
}

// False when the piece has no condition of its own; a target without one is passed on as null.
bool DragAndDropBase::CheckDifference(engine::SceneObject* target) const
{
    return _dragCondition && _dragCondition->IsDifferentEntityTypes(GetTargetDragConditionBase(target));
}

bool DragAndDropBase::CheckCondition(engine::SceneObject* target) const
{
    return _dragCondition && _dragCondition->CheckCondition(GetTargetDragConditionBase(target));
}

MoveResult DragAndDropBase::JudgeTarget(engine::SceneObject* target) const
{
    return JudgeMove(_dragCondition.Get(), GetTargetDragConditionBase(target));
}

// Correct and Wrong read the target's transform, so only a Miss may come with a null target.
void DragAndDropBase::ProceedMoveResult(MoveResult result, engine::SceneObject* target)
{
    switch (result) {
    case MoveResult::Correct: Right(target->GetTransform()); break;
    case MoveResult::Wrong: Wrong(target->GetTransform()); break;
    case MoveResult::Miss: Miss(); break;
    }
}

} // namespace GameContents::GameControllerKit
