#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace GameContents::Quest_drag_to_target_e54f403b {

class GameController;
class ScrollCanvas;
class TargetItem;

// A picture the child drags onto a slot of its kind. Child 0 of an item with two children is its
// normal look, child 1 its look while it rides on the sled.
class DragItem : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerMoveHandler,
                 public engine::IPointerUpHandler {
public:
    static constexpr float kBackTime = 0.3f;
    static constexpr float kShakeStep = 0.1f;
    static constexpr float kShakeAngle = 20.0f;

    engine::Vector2 offset;
    engine::Vector2 startPosition;
    bool isHold = false;
    bool isFilled = true;
    engine::Ref<TargetItem> previousItem;
    engine::Ref<GameController> gameController;
    engine::Ref<engine::Transform> parentTransform;
    bool isSleg = false;
    int id = 0;
    std::string currentIdleAnimation = "idle-1";
    std::string currentDragAnimation = "drag-1";
    std::string currentTapAnimation = "tap-1";
    engine::AudioClipPtr get, wrong;
    engine::Ref<engine::SkeletonGraphic> rigVisual;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("get", get)("wrong", wrong);
    }

    int ID() const { return id; }
    engine::RectTransform* rectTransform() const;

    void StartItem();
    void BlockItem();
    void UpdateItem(bool filled)
    {
        isFilled = filled;
        isHold = false;
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerMove(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool TakesPointer() const;
    void SetTakesPointer(bool on);
    void FetchRig();
    ScrollCanvas* Canvas() const;
    // The screen point `screen` in the world, on the item's plane.
    engine::Vector2 WorldPoint(engine::Vector2 screen) const;
    void Follow(engine::Vector2 screen);
    // The drop test: the nearest slot under the item's position, and whether the item itself is hit.
    TargetItem* NearestSlot(bool& selfHit) const;
    void SetOnSlot(TargetItem* slot);
    void ShowAsIncorrectMove();
    void MoveToOriginalPosition();
    void ShowResting();
    void Animate(const std::string& name, bool loop);
    void RaiseHint() const;

    bool _listening = false;
    engine::Ref<ScrollCanvas> _canvas;
};

} // namespace GameContents::Quest_drag_to_target_e54f403b
