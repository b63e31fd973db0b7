#pragma once
#include "GameContents/kits/game_controller_base/DropCallback.h"
#include "GameContents/kits/game_controller_base/MoveAnimationControllerBase.h"
#include "GameContents/kits/game_controller_base/DragConditions.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Graphic.h"

#include <array>
#include <functional>

namespace GameContents::GameControllerKit {

// A world-space piece the child drags onto a slot. It follows the finger (catching up first),
// snaps into a fitting slot as soon as it is dragged near its centre, and on release lands,
// rocks and flies back, or flies back, as its drop condition judges the object under the finger.
class DragAndDropSystem : public engine::Behaviour,
                          public engine::IDragHandler,
                          public engine::IBeginDragHandler,
                          public engine::IEndDragHandler,
                          public engine::IPointerClickHandler {
public:
    static DragAndDropSystem* CurrentDraggingObject();

    bool active = true;
    // Held by a layout that is moving the piece; a drag cannot begin meanwhile.
    bool isBlocked = false;
    bool destroySelf = true;
    bool destroyTarget = true;
    float catchPositionLerpSpeed = 0.1f;
    float catchPositionTolerance = 0.001f;
    float distanceToCenterForSnap = 0.1f;

    template <class V>
    void Fields(V& v)
    {
        v("active", active)("destroySelf", destroySelf)("destroyTarget", destroyTarget)(
            "catchPositionLerpSpeed", catchPositionLerpSpeed)("catchPositionTolerance", catchPositionTolerance)(
            "distanceToCenterForSnap", distanceToCenterForSnap);
    }

    bool IsDragging() const { return _isDragging; }

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    MoveResult PredictMoveResult(engine::SceneObject* target) const;
    void ProceedMoveResult(MoveResult result, engine::SceneObject* target);
    void DoRightCondition(engine::Transform* target);
    void DoWrongCondition(engine::Transform* target);
    void DoMissDrag();
    void OnEndDragPostProcess();
    engine::Vector3 GetPointerPos() const;
    static DragConditionBase* GetTargetDragConditionBase(engine::SceneObject* target);
    bool CheckDifference(engine::SceneObject* target) const;
    bool CheckCondition(engine::SceneObject* target) const;
    engine::Routine CatchPosition();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // A drop that sends the piece back: the animation `animate` plays with the callback that ends
    // the drag (at once when there is no animation controller).
    void PlayReturn(const std::function<void(DropCallback)>& animate);
    void StopCatch();
    void ResetHint() const;

    engine::Ref<DragConditionBase> _dragCondition;
    engine::Ref<MoveAnimationControllerBase> _moveAnimationController;
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::Graphic> _image;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Vector3 _originalPosition, _originalLocalPosition, _dragOffset;
    engine::RoutineHandle _catchPositionCotask;
    bool _firstCatchCompleted = false;
    bool _isDragging = false;
    std::array<engine::RaycastHit2D, 10> _raycastHit2Ds{};
};

} // namespace GameContents::GameControllerKit
