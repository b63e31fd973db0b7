#pragma once
#include "GameContents/kits/game_controller_base/AsyncDropAnimations.h"
#include "GameContents/kits/game_controller_base/DragAndDropBase.h"

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::GameControllerKit {

// The canvas form of the drag: a piece on the interface follows the pointer over the game
// controller's canvas, and its drop awaits the animations of its own object's
// IAsyncDropAnimations. The handlers return at once and the drop runs on; while `locked` drags
// and taps are refused but a press still reaches the animations.
class DragAndDropUIAsyncSystem : public DragAndDropBase,
                                 public engine::IPointerDownHandler,
                                 public engine::IDragHandler,
                                 public engine::IBeginDragHandler,
                                 public engine::IEndDragHandler,
                                 public engine::IPointerClickHandler {
public:
    static DragAndDropUIAsyncSystem* CurrentDraggingObject();

    bool locked = false;
    // A landed piece takes no drags until a tap sends it home.
    bool deactivateSelf = false;
    engine::Ref<engine::RectTransform> canvasTransform;

    template <class V>
    void Fields(V& v)
    {
        v("active", active)("locked", locked)("deactivateSelf", deactivateSelf)("destroySelf", destroySelf);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    MoveResult PredictMoveResult(engine::SceneObject* target) const { return JudgeTarget(target); }
    engine::Task<> DoRightCondition(engine::Ref<engine::Transform> target);
    engine::Task<> DoWrongCondition(engine::Ref<engine::Transform> target);
    engine::Task<> DoMissDrag();
    void OnEndDragPostProcess();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Right(engine::Transform* target) override { DoRightCondition(target).Forget(); }
    void Wrong(engine::Transform* target) override { DoWrongCondition(target).Forget(); }
    void Miss() override { DoMissDrag().Forget(); }

private:
    IAsyncDropAnimations* Animations() const;
    engine::Task<> BeginDrag(engine::PointerEventData& eventData);
    engine::Task<> Tap(engine::PointerEventData& eventData);

    engine::Ref<engine::RectTransform> _transform;
    engine::Ref<engine::Component> _animations;
};

} // namespace GameContents::GameControllerKit
