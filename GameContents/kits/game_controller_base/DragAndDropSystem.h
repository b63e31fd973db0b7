#pragma once
#include "GameContents/kits/game_controller_base/DragAndDropBase.h"
#include "GameContents/kits/game_controller_base/MoveAnimationControllerBase.h"

#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/ui/EventSystemHandlers.h"

#include <array>
#include <functional>

namespace GameContents::GameControllerKit {

// A world-space piece the child drags onto a slot. It follows the finger (catching up first),
// snaps into a fitting slot as soon as it is dragged near its centre, and on release lands,
// rocks and flies back, or flies back, as its drop condition judges the object under the finger.
class DragAndDropSystem : public DragAndDropBase,
                          public engine::IDragHandler,
                          public engine::IBeginDragHandler,
                          public engine::IEndDragHandler,
                          public engine::IPointerClickHandler {
public:
    static DragAndDropSystem* CurrentDraggingObject();

    // Held by a layout that is moving the piece; a drag cannot begin meanwhile.
    bool isBlocked = false;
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

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    MoveResult PredictMoveResult(engine::SceneObject* target) const;
    void DoRightCondition(engine::Transform* target);
    void DoWrongCondition(engine::Transform* target);
    void DoMissDrag();
    void OnEndDragPostProcess();
    engine::Routine CatchPosition();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Right(engine::Transform* target) override { DoRightCondition(target); }
    void Wrong(engine::Transform* target) override { DoWrongCondition(target); }
    void Miss() override { DoMissDrag(); }

private:
    // A drop that sends the piece back: the animation `animate` plays with the callback that ends
    // the drag (at once when there is no animation controller).
    void PlayReturn(const std::function<void(DropCallback)>& animate);
    void StopCatch();
    void ResetHint() const;

    engine::Ref<MoveAnimationControllerBase> _moveAnimationController;
    engine::Ref<engine::Collider2D> _collider;
    engine::Vector3 _originalPosition;
    engine::RoutineHandle _catchPositionCotask;
    bool _firstCatchCompleted = false;
    std::array<engine::RaycastHit2D, 10> _raycastHit2Ds{};
};

} // namespace GameContents::GameControllerKit
