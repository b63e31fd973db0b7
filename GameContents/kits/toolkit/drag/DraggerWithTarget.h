#pragma once
#include "GameContents/kits/toolkit/drag/AbstractDragger.h"
#include "GameContents/kits/toolkit/drag/BaseHandler.h"
#include "GameContents/kits/toolkit/drag/DragStrategies.h"

#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/PointerEventData.h"


namespace GameContents::Toolkit {

class BlockerTag;

// A piece the child drags onto its slot. It follows the finger, decides on release whether the
// piece lies on its own slot, on a wrong slot or nowhere, plays the matching strategy and
// reports each phase to its handler copy. Pointer input comes from the piece's collider.
class DraggerWithTarget : public AbstractDragger,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler {
public:
    using Settings = AbstractDraggerSetting;

    engine::Ref<BaseHandler> handlerBlueprint;
    engine::Ref<engine::Transform> target;
    Settings::MultiDragging multiDraggingType = Settings::MultiDragging::Simple;
    Settings::MovingAnimationType movingAnimationType = Settings::MovingAnimationType::Close;
    Settings::WrongAnimationType wrongAnimationType = Settings::WrongAnimationType::None;
    Settings::RightAnimationType rightAnimationType = Settings::RightAnimationType::None;
    Settings::ComparerType comparerType = Settings::ComparerType::Distance;
    Settings::DragableObjectType dragableObjectType = Settings::DragableObjectType::Transform;
    bool snapToTargetOnDrag = false;
    float speedOfMovingToStart = 10; // world units per second
    engine::Vector3 offset;
    bool canBlinks = false;

    template <class V>
    void Fields(V& v)
    {
        v("handlerBlueprint", handlerBlueprint)("target", target)("multiDraggingType", multiDraggingType)(
            "movingAnimationType", movingAnimationType)("wrongAnimationType", wrongAnimationType)(
            "rightAnimationType", rightAnimationType)("comparerType", comparerType)(
            "dragableObjectType", dragableObjectType)("snapToTargetOnDrag", snapToTargetOnDrag)(
            "speedOfMovingToStart", speedOfMovingToStart)("offset", offset);
    }

    // Prepares the piece for a stage: strategies, handler copy, tolerances, collider.
    void Init() override;
    // The piece is done: collider off, handler copy destroyed.
    void Disable() override;
    // The piece is placed for good: Disable, and this component goes at the end of the frame
    // (it may be running its own drop). Answers the target.
    engine::Transform* Retire();
    void SetNewStartPosition(engine::Vector3 value);
    void SetBlocked(bool value) { _blocked = value; }
    bool IsBlocked() const { return _blocked; }
    engine::Vector2 GetSizeDelta() { return _rect ? _rect->Scale() : engine::Vector2{}; }
    engine::Transform* GetTarget() const { return target.Get(); }
    BaseHandler* Handler() const { return _handler.Get(); }
    AbstractComparer* Comparer() const { return _comparer.Get(); }
    engine::Vector3 StartPosition() const { return _startPosition; }

    // Pointer callbacks of the piece's collider; under interface pointer input the event
    // system's pointer events instead (the piece follows the finger that pressed it).
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    bool IgnoresInput();
    // Whether the press was taken (a blocked piece takes none).
    bool Press();
    void DragStep();
    void Release();

protected:
    void CheckOverTarget(engine::Transform* slot);
    void CheckOverTargetRelease(engine::Transform* slot);
    void Move(engine::Transform* slot);
    virtual void MoveToTarget(engine::Transform* slot);
    void MoveToStart(engine::CancellationToken token);
    void SilentMoveToStart();

private:
    void MovementToStartWithAction(std::function<void()> callback);
    // The scene's blocker from a release to a while after the drop's outcome (modules whose
    // profile blocks after a release).
    BlockerTag* ReleaseBlocker();
    void ShowReleaseBlocker();
    void HideReleaseBlocker();
    void LateEnd();
    void UpdateComponents();
    engine::Transform* Moved() { return _rect ? _rect->Get() : GetTransform(); }

    engine::Ref<BaseHandler> _handler;
    engine::Ref<AbstractMultiDragging> _multiDragging;
    engine::Ref<MovingAnimationSetting> _movingAnimation;
    engine::Ref<WrongAnimationSetting> _wrongAnimation;
    engine::Ref<RightAnimationSetting> _rightAnimation;
    engine::Ref<AbstractComparer> _comparer;
    engine::Ref<AbstractDragableObject> _rect;
    engine::Vector3 _startPosition;
    engine::Vector3 _mOffset;
    engine::CancellationTokenSource _tokenSource;
    engine::CancellationTokenSource _secondSource;
};

} // namespace GameContents::Toolkit
