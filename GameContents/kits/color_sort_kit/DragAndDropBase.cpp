/*
 * Carries a held piece from press to release: a press stores it in touchedObject, drag events move
 * it and may snap it into a slot, and a release calls the game's pointer-up hook. The release is
 * not judged here by itself; a game does that by calling CheckPositionActionWhenPointerUp, which
 * takes the closest slot and ends in an install, a wrong wobble or a flight home. Movement,
 * scaling and rotation run as tweens on the piece's transform, so a step that kills tweens has to
 * come before the steps that start new ones. The form must be set before the start step, because
 * the camera setup already reads it.
 */
#include "GameContents/kits/color_sort_kit/DragAndDropBase.h"

#include "GameContents/kits/color_sort_kit/Actions.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

#include <limits>

namespace GameContents::ColorSortKit {

namespace {
// Ignores z, so a piece and a slot at different depths still count as close when they overlap on
// screen.
float PlanarDistance(engine::Vector3 a, engine::Vector3 b)
{
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}
DraggableElement* ElementOf(engine::SceneObject* piece) { return piece ? piece->GetComponent<DraggableElement>() : nullptr; }
// Stops moves, rotations and scalings together, because they share the transform as their target.
void KillTweens(engine::SceneObject* piece)
{
    if (piece) engine::Tweens::KillTarget(piece->GetTransform());
}
} // namespace

// The snap share keeps its default of 0.1. For a slot 80 wide and 120 high, a release is near
// under 0.7 * 80 = 56 here, against 0.5 * 120 = 60 with the defaults.
DragDropForm DragDropForm::ShelvesRevision()
{
    DragDropForm f;
    f.onePressAtATime = true;
    f.measure = SlotMeasure::Width;
    f.nearShare = 0.7f;
    f.farReleaseLooksForTwin = true;
    f.cameraOnlyWithRaycaster = true;
    return f;
}

void DragAndDropBase::StartBase()
{
    engine::Log::Info("START BASE");
    // The old setting must be read before multi-touch is switched off, or OnDestroy would restore
    // the wrong value.
    _multiTouchBefore = engine::Input::MultiTouchEnabled();
    _multiTouchTaken = true;
    engine::Input::SetMultiTouchEnabled(false);
    AddPhysicsRaycaster();
    AddEventSystems();
    // Runs last, so the game's own start already finds the camera and event system set up.
    StartDragDrop();
}

void DragAndDropBase::OnDestroy()
{
    // The flag covers an object destroyed before its start step ran: nothing was saved then, and
    // the default in _multiTouchBefore must not overwrite the real setting.
    if (_multiTouchTaken) engine::Input::SetMultiTouchEnabled(_multiTouchBefore);
    _multiTouchTaken = false;
}

engine::Camera* DragAndDropBase::CameraOrMain() const { return _camera ? _camera.Get() : engine::Camera::Main(); }

void DragAndDropBase::AddPhysicsRaycaster()
{
    auto* camera = CameraOrMain();
    if (!camera) return;
    auto* existing = camera->GetSceneObject()->GetComponent<engine::Physics2DRaycaster>();
    if (form.cameraOnlyWithRaycaster) {
        if (!existing) return;
        camera->GetSceneObject()->AddComponent<engine::Physics2DRaycaster>();
        camera->SetOrthographicSize(5.4f);
        return;
    }
    // A raycaster already on the camera is adopted, and the camera keeps its own size.
    if (existing) {
        _physics2DRaycaster = existing;
        return;
    }
    _physics2DRaycaster = camera->GetSceneObject()->AddComponent<engine::Physics2DRaycaster>();
    camera->SetOrthographicSize(5.4f);
}

void DragAndDropBase::AddEventSystems()
{
    // The test goes by object name, so an event system on an object with another name does not
    // count.
    if (engine::SceneObject::Find("EventSystem")) return;
    auto* es = engine::SceneObject::Create("EventSystem");
    es->AddComponent<engine::EventSystem>();
    es->AddComponent<engine::StandaloneInputModule>();
}

// A null piece or one without a DraggableElement counts as blocked. Callers rely on this: once it
// returns false, the element is known to exist.
bool DragAndDropBase::IsObjectBlocked(engine::SceneObject* piece) const
{
    auto* element = ElementOf(piece);
    if (!element) {
        engine::Log::Info("DRAGGABLE ELEMENT IS NULL");
        return true;
    }
    return blockItemsWhenInstalled && element->IsInstalled();
}

void DragAndDropBase::OnPointerDownEvent(engine::PointerEventData& eventData)
{
    // Without this test a second press would replace the held piece, and the first would get no
    // further drag or release.
    if (form.onePressAtATime && touchedObject) return;
    if (!IsInputAllowed()) return;
    auto* target = eventData.pointerCurrentRaycast.sceneObject.Get();
    if (!target || IsObjectBlocked(target)) return;
    auto* element = ElementOf(target);
    // A touch piece only bounces. It never becomes touchedObject, so drag and release events
    // ignore it and the pointer-down hook is not called.
    if (element->objectDragType == ObjectDragType::Touch) {
        ScaleObjectWithIntermediateValue(target, peakScaleValueWhenTouch, finalScaleValueWhenPutInPlaceEnd,
                                         durationOfScaleAnimationWhenTouch);
        return;
    }
    touchedObject = target;
    // Must come before the scaling below, because it kills the tweens on the piece and would stop
    // the bounce as well.
    ResetRotationValue(target);
    const auto p = target->GetTransform()->Position();
    // x and y hold the offset from pointer to piece, while z holds the piece's own depth. A piece
    // at (3, 2, 5) pressed at (1, 1) gives (2, 1, 5); dragging to (4, 4) then puts it at (6, 5,
    // 5), so it does not jump to the pointer.
    deltaPoint = {p.x - eventData.position.x, p.y - eventData.position.y, p.z};
    ScaleObjectWithIntermediateValue(target, peakScaleValueWhenTouch, finalScaleValueWhenPutInPlaceEnd,
                                     durationOfScaleAnimationWhenTouch);
    ChangeObjectLayerToFront(target);
    CustomActionWhenPointerDown();
}

void DragAndDropBase::OnDragEvent(engine::PointerEventData& eventData)
{
    auto* piece = touchedObject.Get();
    if (!piece || IsObjectBlocked(piece)) return;
    piece->GetTransform()->SetPosition(
        {eventData.position.x + deltaPoint.x, eventData.position.y + deltaPoint.y, deltaPoint.z});
    if (autoInstallWhenDragging) CheckPositionActionWhileDragging(piece);
    // Runs after a snap in the same event too, so a game should not count on touchedObject being
    // set here.
    CustomActionWhenDrag();
}

void DragAndDropBase::OnPointerUpEvent(engine::PointerEventData&)
{
    auto* piece = touchedObject.Get();
    // A piece that snapped in during the drag is already installed, so with blocking on its
    // release is ignored and the hook does not judge it again.
    if (!piece || IsObjectBlocked(piece)) return;
    // The hook runs while touchedObject is still set, so the game can pass the piece on to the
    // release check. Clearing it first would leave the hook with nothing.
    CustomActionWhenPointerUp();
    touchedObject = nullptr;
}

void DragAndDropBase::CheckPositionActionWhileDragging(engine::SceneObject* piece)
{
    auto* element = ElementOf(piece);
    if (!element) return;
    const auto slots = element->slotObjects; // the install may change the list
    for (auto& s : slots) {
        auto* slot = s.Get();
        if (!slot) continue;
        // Takes the first slot in range, not the closest. With a share of 0.1 and a measure of 200
        // the piece must be less than 20 away; a measure of 0 never matches, since the comparison
        // is strict.
        if (PlanarDistance(piece->GetTransform()->Position(), slot->GetTransform()->Position()) <
            form.snapShare * SlotMeasureSize(slot)) {
            Install(piece, slot);
            return;
        }
    }
}

// Marks the piece first, so IsObjectBlocked can refuse further events for it. The game's hook is
// called straight after the routine is started and does not wait for the move into the slot to
// finish.
void DragAndDropBase::Install(engine::SceneObject* piece, engine::SceneObject* slot)
{
    SetAsInstalled(piece);
    ChangeObjectLayerToDefault(piece);
    StartRoutine(OnObjectPutInPlace(piece, slot));
    CustomActionWhenObjectPutInPlace(piece, slot);
}

// Distance is judged first and acceptance second, so a far release never counts as a wrong slot by
// itself. An empty list, or one with only dead references, ends the call with no hook and no
// movement.
void DragAndDropBase::CheckPositionActionWhenPointerUp(engine::SceneObject* piece, const SlotList& slots)
{
    if (!piece) return;
    auto* slot = FindClosestSlot(slots, piece);
    if (!slot) return;
    if (!(PlanarDistance(piece->GetTransform()->Position(), slot->GetTransform()->Position()) <
          form.nearShare * SlotMeasureSize(slot))) {
        if (form.farReleaseLooksForTwin) {
            ReleaseFar(piece, slot);
            return;
        }
        TryReturnObjectToBack(piece);
        return;
    }
    auto* element = ElementOf(piece);
    if (element && element->Accepts(slot)) {
        Install(piece, slot);
        return;
    }
    CustomActionWhenWrong(slot);
    // Dropping a piece back on its own home slot still reports a wrong drop, but skips the wobble
    // and goes straight back.
    if (element && element->GetInitPositionTransform() == slot->GetTransform()) {
        TryReturnObjectToBack(piece);
        return;
    }
    // The wobble takes time, so the callback holds a Ref and tests it again instead of keeping a
    // raw pointer to a piece that may be gone by then.
    engine::Ref<engine::SceneObject> held(piece);
    RotateWhenWrong(piece, [this, held] {
        if (held) TryReturnObjectToBack(held.Get());
    });
}

// Compares squared distances, which keeps the order and saves the root. On a tie the earlier slot
// in the list wins, and null is returned when no live slot is found.
engine::SceneObject* DragAndDropBase::FindClosestSlot(const SlotList& slots, engine::SceneObject* checkTouchedObject) const
{
    if (!checkTouchedObject) return nullptr;
    const auto p = checkTouchedObject->GetTransform()->Position();
    engine::SceneObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (auto& s : slots) {
        auto* slot = s.Get();
        if (!slot) continue;
        const auto q = slot->GetTransform()->Position();
        const float d = (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
        if (d < bestDistance) {
            bestDistance = d;
            best = slot;
        }
    }
    return best;
}

// Subtracts two opposite world corners, so the size is in the same space as the positions it is
// compared with. Corners at (10, 20) and (110, 70) give 100 by 50. A slot without a RectTransform
// gives zero, which makes every distance to it count as far.
engine::Vector2 DragAndDropBase::GetSlotSize(engine::SceneObject* slot) const
{
    auto* rt = slot ? dynamic_cast<engine::RectTransform*>(slot->GetTransform()) : nullptr;
    if (!rt) {
        engine::Log::Error("Cannot calculate slot size - RectTransform is missing");
        return {0, 0};
    }
    engine::Vector3 corners[4];
    rt->GetWorldCorners(corners);
    return {corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

float DragAndDropBase::SlotMeasureSize(engine::SceneObject* slot) const
{
    return form.measure == SlotMeasure::Width ? GetSlotSize(slot).x : GetSlotMaxSideSize(slot);
}

// Casts at the current mouse position and looks through the hits for another object with the
// piece's name. Without a current event system the list stays empty, and the release is treated as
// a drop on an empty place.
void DragAndDropBase::ReleaseFar(engine::SceneObject* piece, engine::SceneObject* closest)
{
    std::vector<engine::RaycastResult> hits;
    if (auto* system = engine::EventSystem::Current()) {
        engine::PointerEventData pointer(system);
        const auto mouse = engine::Input::MousePosition();
        pointer.position = {mouse.x, mouse.y};
        engine::EventSystem::RaycastAll(pointer, hits);
    }
    for (const auto& hit : hits) {
        auto* object = hit.sceneObject.Get();
        // The held piece usually lies under the pointer itself, so it must be left out or it would
        // match its own name.
        if (!object || object == piece || object->Name() != piece->Name()) continue;
        // The hook is given the closest slot, not the twin that was hit.
        CustomActionWhenWrong(closest);
        engine::Ref<engine::SceneObject> held(piece);
        RotateWhenWrong(piece, [this, held] {
            if (held) TryReturnObjectToBack(held.Get());
        });
        engine::Log::Info("Hit UI object: " + object->Name());
        return;
    }
    CustomActionWhenObjectOnEmptyPlace(piece);
    TryReturnObjectToBack(piece);
}

float DragAndDropBase::GetSlotMaxSideSize(engine::SceneObject* slot) const
{
    const auto size = GetSlotSize(slot);
    return size.x >= size.y ? size.x : size.y;
}

void DragAndDropBase::SetAsInstalled(engine::SceneObject* piece)
{
    if (!piece) return;
    auto* element = ElementOf(piece);
    // A piece without the component gets one here, so that its installed state has somewhere to
    // live.
    if (!element) element = piece->AddComponent<DraggableElement>();
    element->SetAsInstalled();
}

void DragAndDropBase::ChangeObjectLayerToFront(engine::SceneObject* _object)
{
    if (auto* element = ElementOf(_object)) element->ChangeObjectLayerToFront();
}

void DragAndDropBase::ChangeObjectLayerToDefault(engine::SceneObject* _object)
{
    if (auto* element = ElementOf(_object)) element->ChangeObjectLayerToDefault();
}

void DragAndDropBase::ResetRotationValue(engine::SceneObject* _touchedObject)
{
    if (!_touchedObject) return;
    KillTweens(_touchedObject);
    engine::DOLocalRotate(_touchedObject->GetTransform(), {0, 0, 0}, 0.15f).SetEase(engine::Ease::Linear);
}

// Takes half the given duration, matching one leg of the two-step scaling: 0.2 gives a tween of
// 0.1 seconds.
void DragAndDropBase::ScaleObject(engine::SceneObject* targetObject, engine::Vector3 targetValue, float duration)
{
    engine::Log::Info("SCALE OUT WORKED");
    if (targetObject) engine::DOScale(targetObject->GetTransform(), targetValue, duration / 2.0f);
}

// Splits the duration evenly between the way to the intermediate value and the way to the target,
// so 0.2 becomes 0.1 and 0.1. The second leg is started from the first one's completion, after
// checking that the transform still exists.
void DragAndDropBase::ScaleObjectWithIntermediateValue(engine::SceneObject* targetObject, engine::Vector3 intermediateValue,
                                                       engine::Vector3 targetValue, float duration)
{
    if (!targetObject) return;
    engine::Ref<engine::Transform> t(targetObject->GetTransform());
    engine::DOScale(t.Get(), intermediateValue, duration / 2.0f).OnComplete([t, targetValue, duration] {
        if (t) engine::DOScale(t.Get(), targetValue, duration / 2.0f);
    });
}

void DragAndDropBase::ScaleWhenObjectPutInPlace(engine::SceneObject* _object)
{
    ScaleObjectWithIntermediateValue(_object, peakScaleValueWhenPutInPlace, finalScaleValueWhenPutInPlaceEnd,
                                     durationOfScaleAnimationWhenPutInPlace);
}

void DragAndDropBase::MoveObjectToPosition(engine::SceneObject* objectToMove, engine::Vector3 targetPosition,
                                           engine::Ease ease, std::function<void()> actionWhenComplete)
{
    if (!objectToMove) return;
    auto* t = objectToMove->GetTransform();
    const float duration = Actions::GetAnimationBetweenObjects(t->Position(), targetPosition, CameraOrMain(),
                                                               moveSpeed * GetTransform()->LossyScale().x);
    auto tween = engine::DOMove(t, targetPosition, duration, false).SetEase(ease);
    if (actionWhenComplete) tween.OnComplete(std::move(actionWhenComplete));
}

// Swings to -10 degrees, across to 10 and back to 0, then runs the action if there is one. The
// middle leg covers 20 degrees instead of 10 and gets 0.3 seconds instead of 0.15, which keeps the
// speed even; the whole wobble lasts 0.6 seconds.
void DragAndDropBase::RotateWhenWrong(engine::SceneObject* objectToRotate, std::function<void()> customReturnToBackAction)
{
    if (!objectToRotate) return;
    KillTweens(objectToRotate);
    engine::Ref<engine::Transform> t(objectToRotate->GetTransform());
    engine::DOLocalRotate(t.Get(), {0, 0, -10}, 0.15f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([t, then = std::move(customReturnToBackAction)]() mutable {
            if (!t) return;
            engine::DOLocalRotate(t.Get(), {0, 0, 10}, 0.3f)
                .SetEase(engine::Ease::Linear)
                .OnComplete([t, then = std::move(then)]() mutable {
                    if (!t) return;
                    engine::DOLocalRotate(t.Get(), {0, 0, 0}, 0.15f)
                        .SetEase(engine::Ease::Linear)
                        .OnComplete([then = std::move(then)] {
                            if (then) then();
                        });
                });
        });
}

engine::Routine DragAndDropBase::OnObjectPutInPlace(engine::SceneObject* activeObj, engine::SceneObject* slot)
{
    // Lets go of the piece, since the release handler returns early for an installed one and would
    // not clear it.
    touchedObject = nullptr;
    engine::Ref<engine::SceneObject> piece(activeObj);
    if (piece && slot) MoveObjectToPosition(piece.Get(), slot->GetTransform()->Position(), moveAnimTypeWhenPutInPlace);
    if (piece) ScaleWhenObjectPutInPlace(piece.Get());
    co_yield nullptr;
}

// With returning switched off, the piece stays where it was dropped and only goes back to its
// normal scale; the return hook is not called.
void DragAndDropBase::TryReturnObjectToBack(engine::SceneObject* _touchedObj)
{
    if (!_touchedObj) return;
    if (returnBackWhenNotInstalled) {
        ReturnObjectToBack(_touchedObj);
        return;
    }
    KillTweens(_touchedObj);
    ScaleObject(_touchedObj, initScaleValue, durationOfScaleAnimationWhenTouch);
}

void DragAndDropBase::ReturnObjectToBack(engine::SceneObject* _touchedObj) { StartRoutine(ReturnObjectToBackCor(_touchedObj)); }

engine::Routine DragAndDropBase::ReturnObjectToBackCor(engine::SceneObject* _touchedObj)
{
    engine::Ref<engine::SceneObject> piece(_touchedObj);
    if (!piece) co_return;
    // Stops a leftover wobble or bounce that would compete with the flight. It has to precede the
    // move and scaling started below, or it would end those too.
    KillTweens(piece.Get());
    auto* element = ElementOf(piece.Get());
    // Without an element no home is stored, so the piece's current position serves as the target.
    const engine::Vector3 home = element ? element->GetInitPosition() : piece->GetTransform()->Position();
    MoveObjectToPosition(piece.Get(), home, moveAnimTypeWhenReturnBack, [this, piece] {
        if (!piece) return;
        // The default layer is restored only on landing, so the piece keeps its front position
        // during the flight.
        ChangeObjectLayerToDefault(piece.Get());
        CustomActionWhenReturnToBackCompleted(piece.Get());
    });
    ScaleObject(piece.Get(), initScaleValue, durationOfScaleAnimationWhenTouch);
    co_yield nullptr;
}

} // namespace GameContents::ColorSortKit
