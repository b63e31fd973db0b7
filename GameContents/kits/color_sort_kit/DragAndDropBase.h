#pragma once
#include "GameContents/kits/color_sort_kit/DraggableElement.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystemHandlers.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
class Physics2DRaycaster;
} // namespace engine

namespace GameContents::ColorSortKit {

using SlotList = std::vector<engine::Ref<engine::SceneObject>>;

// Which side of a slot its snapping distances are measured against.
enum class SlotMeasure { LargerSide, Width };

// The settings by which one base serves the kit's games and the shelves game's revision of it.
struct DragDropForm {
    // A press while another object is held is ignored.
    bool onePressAtATime = false;
    SlotMeasure measure = SlotMeasure::LargerSide;
    // Snapping while dragging, and a release counting as near, under these shares of the measure.
    float snapShare = 0.1f;
    float nearShare = 0.5f;
    // A far release over a twin of the held object (the same name) is a wrong drop; otherwise it
    // is a drop on an empty place.
    bool farReleaseLooksForTwin = false;
    // The camera is given a second 2D raycaster and the 5.4 size only when it has one already.
    bool cameraOnlyWithRaycaster = false;

    static DragDropForm Kit() { return {}; }
    static DragDropForm ShelvesRevision();
};

// The drag-and-drop heart of the colour-sorting games: turns the pointer's down, drag and up
// on the pieces below it into grabbing, dragging, installing into a slot, a wrong wobble and a
// flight home, and calls the game's seven hooks. The game decides what a drop means.
class DragAndDropBase : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler {
public:
    DragDropForm form;
    engine::Ref<engine::SceneObject> touchedObject;
    bool autoInstallWhenDragging = true;
    bool returnBackWhenNotInstalled = true;
    bool blockItemsWhenInstalled = true;
    engine::Ref<engine::Camera> _camera;
    engine::Vector3 deltaPoint;
    engine::Vector3 initScaleValue{1, 1, 0};
    engine::Vector3 peakScaleValueWhenTouch{1.05f, 1.05f, 0};
    float durationOfScaleAnimationWhenTouch = 0.2f;
    engine::Vector3 peakScaleValueWhenPutInPlace{0.95f, 0.95f, 0};
    engine::Vector3 finalScaleValueWhenPutInPlaceEnd{1, 1, 0};
    float durationOfScaleAnimationWhenPutInPlace = 0.2f;
    engine::Ease moveAnimTypeWhenPutInPlace = engine::Ease::OutSine;
    engine::Ease moveAnimTypeWhenReturnBack = engine::Ease::OutBack;
    float moveSpeed = 200.0f;

    template <class V>
    void Fields(V& v)
    {
        v("autoInstallWhenDragging", autoInstallWhenDragging)("returnBackWhenNotInstalled", returnBackWhenNotInstalled)(
            "blockItemsWhenInstalled", blockItemsWhenInstalled)("_camera", _camera)("initScaleValue", initScaleValue)(
            "peakScaleValueWhenTouch", peakScaleValueWhenTouch)(
            "durationOfScaleAnimationWhenTouch", durationOfScaleAnimationWhenTouch)(
            "peakScaleValueWhenPutInPlace", peakScaleValueWhenPutInPlace)(
            "finalScaleValueWhenPutInPlaceEnd", finalScaleValueWhenPutInPlaceEnd)(
            "durationOfScaleAnimationWhenPutInPlace", durationOfScaleAnimationWhenPutInPlace)(
            "moveAnimTypeWhenPutInPlace", moveAnimTypeWhenPutInPlace)("moveAnimTypeWhenReturnBack", moveAnimTypeWhenReturnBack)(
            "moveSpeed", moveSpeed);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override { OnPointerDownEvent(eventData); }
    void OnDrag(engine::PointerEventData& eventData) override { OnDragEvent(eventData); }
    void OnPointerUp(engine::PointerEventData& eventData) override { OnPointerUpEvent(eventData); }

    void CheckPositionActionWhenPointerUp(engine::SceneObject* _touchedObject, const SlotList& slots);
    engine::SceneObject* FindClosestSlot(const SlotList& slots, engine::SceneObject* checkTouchedObject) const;
    engine::Vector2 GetSlotSize(engine::SceneObject* slot) const;
    float GetSlotMaxSideSize(engine::SceneObject* slot) const;
    // The side the form measures snapping against.
    float SlotMeasureSize(engine::SceneObject* slot) const;
    void SetAsInstalled(engine::SceneObject* piece);
    void ChangeObjectLayerToFront(engine::SceneObject* _object);
    void ChangeObjectLayerToDefault(engine::SceneObject* _object);
    bool IsObjectBlocked(engine::SceneObject* piece) const;
    void ResetRotationValue(engine::SceneObject* _touchedObject);
    void ScaleObject(engine::SceneObject* targetObject, engine::Vector3 targetValue, float duration);
    void ScaleObjectWithIntermediateValue(engine::SceneObject* targetObject, engine::Vector3 intermediateValue,
                                          engine::Vector3 targetValue, float duration);
    virtual void ScaleWhenObjectPutInPlace(engine::SceneObject* _object);
    virtual void MoveObjectToPosition(engine::SceneObject* objectToMove, engine::Vector3 targetPosition, engine::Ease ease,
                                      std::function<void()> actionWhenComplete = {});
    void RotateWhenWrong(engine::SceneObject* objectToRotate, std::function<void()> customReturnToBackAction = {});
    engine::Routine OnObjectPutInPlace(engine::SceneObject* activeObj, engine::SceneObject* slot);
    void TryReturnObjectToBack(engine::SceneObject* _touchedObj);
    void ReturnObjectToBack(engine::SceneObject* _touchedObj);
    engine::Routine ReturnObjectToBackCor(engine::SceneObject* _touchedObj);
    // Installs the piece into the first of its own slots it is within a tenth of (the larger side).
    void CheckPositionActionWhileDragging(engine::SceneObject* piece);

    engine::Physics2DRaycaster* PhysicsRaycaster() const { return _physics2DRaycaster.Get(); }

protected:
    void Start() override { StartBase(); }
    // Multi-touch comes back as it was when the game's scene goes.
    void OnDestroy() override;
    // A game may refuse presses.
    virtual bool IsInputAllowed() const { return true; }
    // A release far from every slot and over no twin of the held object.
    virtual void CustomActionWhenObjectOnEmptyPlace(engine::SceneObject*) {}
    // The start step: multi-touch off, the 2D raycaster on the camera, an event system, the game's start.
    virtual void StartBase();

    virtual void CustomActionWhenPointerDown() = 0;
    virtual void CustomActionWhenDrag() = 0;
    virtual void CustomActionWhenPointerUp() = 0;
    virtual void CustomActionWhenReturnToBackCompleted(engine::SceneObject* objectToReturn) = 0;
    virtual void CustomActionWhenWrong(engine::SceneObject* slot) = 0;
    virtual void CustomActionWhenObjectPutInPlace(engine::SceneObject* _touchedObject, engine::SceneObject* slot) = 0;
    virtual void StartDragDrop() = 0;

    void OnPointerDownEvent(engine::PointerEventData& eventData);
    void OnDragEvent(engine::PointerEventData& eventData);
    void OnPointerUpEvent(engine::PointerEventData& eventData);

private:
    void AddPhysicsRaycaster();
    void AddEventSystems();
    void Install(engine::SceneObject* piece, engine::SceneObject* slot);
    void ReleaseFar(engine::SceneObject* piece, engine::SceneObject* closest);
    engine::Camera* CameraOrMain() const;

    engine::Ref<engine::Physics2DRaycaster> _physics2DRaycaster;
    bool _multiTouchBefore = true;
    bool _multiTouchTaken = false;
};

} // namespace GameContents::ColorSortKit
