/*
 * Declares the drag behaviour of a canvas piece, which works with two optional components on the
 * same object: a drag condition that is judged against the target's, and an animation controller
 * that plays the outcome. The event handlers are plain functions that start the tasks declared
 * here. The public flags decide whether a piece may move and what becomes of it after a correct
 * drop.
 */
#pragma once
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/AnimationUnitsControllerAsync.h"
#include "GameContents/kits/game_controller_base/DropCallback.h"
#include "GameContents/kits/game_controller_base/DragConditions.h"

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::OblasterCompany_coding_3f1286d3 {

using GameControllerKit::MoveResult;

// A canvas piece the child drags onto a slot. The handlers return at once and the drop's
// animation runs on; while `locked` (the car drives) drags and taps are refused but a press
// still resets the idle hand.
class DragAndDropUIAsyncSystem : public engine::Behaviour,
                                 public engine::IPointerDownHandler,
                                 public engine::IDragHandler,
                                 public engine::IBeginDragHandler,
                                 public engine::IEndDragHandler,
                                 public engine::IPointerClickHandler {
public:
    // Null while no piece is being dragged; a piece still counts as dragged during its drop
    // animation.
    static DragAndDropUIAsyncSystem* CurrentDraggingObject();

    // Refuses drags only. Taps still work when it is false, which is how a placed piece gets home
    // and becomes active again.
    bool active = true;
    bool locked = false;
    // After a correct drop the piece cannot be dragged until a tap has sent it home.
    bool deactivateSelf = false;
    // On by default, and it removes this behaviour after a correct drop. A piece that should come
    // home on a tap needs it off, since the tap handler goes with it.
    bool destroySelf = true;
    // Not part of Fields; Start fills it from the game controller's transform.
    engine::Ref<engine::RectTransform> canvasTransform;

    template <class V>
    void Fields(V& v)
    {
        v("active", active)("locked", locked)("deactivateSelf", deactivateSelf)("destroySelf", destroySelf);
    }

    bool IsDragging() const { return _isDragging; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    MoveResult PredictMoveResult(engine::SceneObject* target) const;
    // Starts the matching task and returns before its animation has finished.
    void ProceedMoveResult(MoveResult result, engine::SceneObject* target);
    engine::Task<> DoRightCondition(engine::Ref<engine::Transform> target);
    engine::Task<> DoWrongCondition(engine::Ref<engine::Transform> target);
    engine::Task<> DoMissDrag();
    void OnEndDragPostProcess();
    engine::Vector3 GetPointerPos() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> BeginDrag(engine::PointerEventData& eventData);
    engine::Task<> Tap(engine::PointerEventData& eventData);

    engine::Ref<engine::RectTransform> _transform;
    engine::Ref<GameControllerKit::DragConditionBase> _dragCondition;
    engine::Ref<AnimationUnitsControllerAsync> _animationUnitsController;
    engine::Ref<engine::Graphic> _image;
    engine::Ref<engine::Camera> _mainCamera;
    // These live in different spaces: the start position is local to the parent, for the flight
    // home, while the offset is in world units, for following the pointer.
    engine::Vector3 _originalLocalPosition, _dragOffset;
    bool _isDragging = false;
};

} // namespace GameContents::OblasterCompany_coding_3f1286d3
