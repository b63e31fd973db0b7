#pragma once
#include "GameContents/kits/game_controller_base/DragConditions.h"
#include "GameContents/kits/game_controller_base/DropCallback.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace engine {
class PointerEventData;
}

namespace GameContents::GameControllerKit {

// What the drags of pieces onto slots share, the world-space one and the canvas one: the
// piece's own drop condition judges the thing under the pointer, the pointer is read in the
// world, and the piece keeps where its drag began while the drag and its drop animation last.
class DragAndDropBase : public engine::Behaviour {
public:
    bool active = true;
    bool destroySelf = true;

    bool IsDragging() const { return _isDragging; }

    void ProceedMoveResult(MoveResult result, engine::SceneObject* target);
    engine::Vector3 GetPointerPos() const;
    static DragConditionBase* GetTargetDragConditionBase(engine::SceneObject* target);
    bool CheckDifference(engine::SceneObject* target) const;
    bool CheckCondition(engine::SceneObject* target) const;

protected:
    // The three ends of a drop, in the form's own way (at once or as awaited tasks).
    virtual void Right(engine::Transform* target) = 0;
    virtual void Wrong(engine::Transform* target) = 0;
    virtual void Miss() = 0;

    // A miss unless the target has a condition of the other kind, then right or wrong by the
    // piece's own condition.
    MoveResult JudgeTarget(engine::SceneObject* target) const;
    static void CancelDrag(engine::PointerEventData& eventData);
    void TakeOwnParts();
    // The scene's main camera, from the scene's game controller.
    void TakeMainCamera();
    // The drag begins: where the piece lies, the pointer's offset to it, and hits pass through
    // the piece's graphic.
    void BeginDragState();
    // The drop has ended: the graphic takes hits again and a new drag may begin.
    void EndDragState();

    engine::Ref<DragConditionBase> _dragCondition;
    engine::Ref<engine::Graphic> _image;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Vector3 _originalLocalPosition, _dragOffset;
    bool _isDragging = false;
};

} // namespace GameContents::GameControllerKit
