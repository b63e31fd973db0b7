/*
 * Carries one item from press to drop. A press moves it under the scroll canvas and stores the
 * grab offset, moves keep it under the finger, and the release raycasts for a slot, then docks the
 * item, shakes it back or glides it home. isHold marks a running drag, while isFilled is the lock
 * that refuses drags when the item is docked, returning or blocked. The lock starts closed, so no
 * drag begins until StartItem or UpdateItem opens it. startPosition and parentTransform describe
 * the current home and move along to each slot that accepts the item.
 */
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/DragItem.h"

#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/GameController.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/ScrollCanvas.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/Stage.h"
#include "GameContents/games/quest/Quest_drag_to_target_e54f403b/TargetItem.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransformUtility.h"

#include <limits>
#include <vector>

namespace GameContents::Quest_drag_to_target_e54f403b {

namespace {
// Drag positions and distances are worked out in x and y only; the code that moves the item puts
// its own z back, so its depth does not change.
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
} // namespace

// Null when the item sits on a plain Transform; WorldPoint has a fallback for that case.
engine::RectTransform* DragItem::rectTransform() const { return dynamic_cast<engine::RectTransform*>(GetTransform()); }

// The parent found here is the item's first home, the place a failed drop returns to until a slot
// accepts it.
void DragItem::Start()
{
    gameController = engine::SceneObject::FindObjectOfType<GameController>();
    FetchRig();
    if (!rigVisual) engine::Log::Warning("[DragItem] " + GetSceneObject()->Name() + " has no skeleton graphic: it takes no touches");
    parentTransform = GetTransform()->Parent();
    _canvas = gameController ? gameController->GetScrollCanvas() : nullptr;
    if (auto* canvas = _canvas.Get()) {
        canvas->BlockItems.Add(this, &DragItem::BlockItem);
        canvas->OnEndMoveCanvas.Add(this, &DragItem::StartItem);
        // Set only when both handlers were really added, so OnDestroy has something to remove only
        // in that case.
        _listening = true;
    }
}

void DragItem::OnDestroy()
{
    if (!_listening) return;
    _listening = false;
    if (auto* canvas = _canvas.Get()) {
        canvas->BlockItems.Remove(this, &DragItem::BlockItem);
        canvas->OnEndMoveCanvas.Remove(this, &DragItem::StartItem);
    }
}

// Looks on the item itself first and then on child 0. StartItem runs it again, so a graphic that
// changed in the meantime is picked up before the item is unlocked.
void DragItem::FetchRig()
{
    rigVisual = GetSceneObject()->GetComponent<engine::SkeletonGraphic>();
    if (!rigVisual && GetTransform()->ChildCount() > 0)
        rigVisual = GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<engine::SkeletonGraphic>();
}

// The graphic's raycast flag is the stored state here, with no copy in the item. Without a graphic
// the answer is false, so such an item cannot be dragged.
bool DragItem::TakesPointer() const
{
    auto* rig = rigVisual.Get();
    return rig && rig->RaycastTarget();
}

void DragItem::SetTakesPointer(bool on)
{
    if (auto* rig = rigVisual.Get()) rig->SetRaycastTarget(on);
}

// Falls back to the controller when the reference cached by Start is empty; the result can still
// be null.
ScrollCanvas* DragItem::Canvas() const
{
    if (auto* canvas = _canvas.Get()) return canvas;
    return gameController ? gameController->GetScrollCanvas() : nullptr;
}

namespace {
// Looked up on each call instead of cached, because the item changes parents during a drag and the
// root canvas is found through the parents. Null if there is no canvas above.
const engine::Component* CameraOf(const engine::Transform* t)
{
    auto* canvas = t->GetSceneObject()->GetComponentInParent<engine::Canvas>();
    auto* root = canvas ? canvas->RootCanvas() : nullptr;
    return root ? root->WorldCamera() : nullptr;
}
} // namespace

// The result is preset to the item's own position. Without a rect both the offset and later moves
// then work out to no movement, so the item stays where it is instead of jumping to the origin.
engine::Vector2 DragItem::WorldPoint(engine::Vector2 screen) const
{
    engine::Vector3 world = GetTransform()->Position();
    if (auto* rect = rectTransform())
        engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, screen, CameraOf(GetTransform()), world);
    return Flat(world);
}

// Subtracting the offset keeps the grabbed point under the finger. An item at (4, 3) pressed at
// (5, 3) has offset (1, 0); a finger at (7, 6) then puts it at (6, 6).
void DragItem::Follow(engine::Vector2 screen)
{
    const engine::Vector2 at = WorldPoint(screen) - offset;
    GetTransform()->SetPosition({at.x, at.y, GetTransform()->Position().z});
}

void DragItem::RaiseHint() const
{
    if (auto* game = gameController.Get()) game->OnHint.Raise();
}

// Track 0 is used throughout, so a new animation replaces the running one. Does nothing while the
// graphic or its animation state is absent.
void DragItem::Animate(const std::string& name, bool loop)
{
    auto* rig = rigVisual.Get();
    if (rig && rig->GetAnimationState()) rig->GetAnimationState()->SetAnimation(0, name, loop);
}

// A press on any item stops the idle countdown, even on one that cannot be dragged now.
void DragItem::OnPointerDown(engine::PointerEventData& eventData)
{
    if (auto* game = gameController.Get())
        if (auto* hint = game->GetHintController()) hint->StopHint();
    if (!isFilled && TakesPointer()) {
        engine::SoundManager::PlaySound(get);
        // An item lifted off the sled goes back to its normal look before the drag animation
        // starts.
        if (GetTransform()->ChildCount() > 1) {
            GetTransform()->GetChild(0)->GetSceneObject()->SetActive(true);
            GetTransform()->GetChild(1)->GetSceneObject()->SetActive(false);
        }
        // Above the stages while it is carried.
        if (auto* canvas = Canvas()) GetTransform()->SetParent(canvas->GetTransform(), true);
        isHold = true;
        // Taken in world space, so it remains a valid return point whichever parent the item has
        // when the drag ends.
        startPosition = Flat(GetTransform()->Position());
        // Measured after the change of parent, because WorldPoint finds its camera through the
        // parents the item has now, and later moves will use the same ones.
        offset = WorldPoint(eventData.position) - startPosition;
        Animate(currentDragAnimation, true);
    }
    engine::Log::Info("Down");
}

void DragItem::OnPointerMove(engine::PointerEventData& eventData)
{
    if (!isHold || isFilled || !TakesPointer()) return;
    Follow(eventData.position);
    engine::Log::Info("Move");
}

// Follows the first touch in addition to the pointer events. Follow sets an absolute position, so
// the same point arriving by both ways lands on the same spot.
void DragItem::Update()
{
    if (!isHold || isFilled || !TakesPointer() || engine::Input::TouchCount() == 0) return;
    const auto touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Moved) Follow(touch.position);
}

// The lock is tested before isHold is cleared, so a release without a running drag changes
// nothing. A drop counts as aimed at a slot only if the raycast also hits the item itself;
// otherwise it glides home without the error sound.
void DragItem::OnPointerUp(engine::PointerEventData&)
{
    if (!TakesPointer() || isFilled || !isHold) return;
    isHold = false;
    bool selfHit = false;
    TargetItem* slot = NearestSlot(selfHit);
    if (slot && selfHit) {
        // An item with id 2 docks on a free slot with id 2; over a slot with id 3, or over a
        // filled slot with id 2, it is shaken back.
        if (slot->ID() == id && !slot->Filled()) SetOnSlot(slot);
        else ShowAsIncorrectMove();
        return;
    }
    MoveToOriginalPosition();
}

// Casts from the item's position and not from the finger, so an item grabbed near its edge is
// judged by where it is itself. Hits without a TargetItem are passed over, and null means no slot
// was hit.
TargetItem* DragItem::NearestSlot(bool& selfHit) const
{
    selfHit = false;
    engine::PointerEventData pointer(engine::EventSystem::Current());
    const engine::Vector3 at = GetTransform()->Position();
    pointer.position = engine::RectTransformUtility::WorldToScreenPoint(CameraOf(GetTransform()), at);
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll(pointer, hits);
    TargetItem* nearest = nullptr;
    // Infinity lets the first slot found win; with slots 1.5 and 0.8 away, the second then
    // replaces it.
    float best = std::numeric_limits<float>::infinity();
    for (auto& hit : hits) {
        auto* obj = hit.sceneObject.Get();
        if (!obj) continue;
        if (obj == GetSceneObject()) selfHit = true;
        auto* slot = obj->GetComponent<TargetItem>();
        if (!slot) continue;
        const float distance = (Flat(obj->GetTransform()->Position()) - Flat(at)).Magnitude();
        // Only a strictly nearer slot replaces the kept one.
        if (distance < best) {
            best = distance;
            nearest = slot;
        }
    }
    return nearest;
}

// Docks the item, makes the slot its new home and counts the placement. The tap clip plays once
// and hands over to the resting look; a missing clip is passed over.
void DragItem::SetOnSlot(TargetItem* slot)
{
    auto* rig = rigVisual.Get();
    const engine::SkeletonClip* tap = nullptr;
    if (rig && rig->GetSkeletonData() && rig->GetAnimationState()) tap = rig->GetSkeletonData()->FindAnimation(currentTapAnimation);
    if (tap) {
        engine::Ref<DragItem> self(this);
        rig->GetAnimationState()->SetAnimation(0, tap, false)->OnComplete().Add([self](engine::TrackEntry*) {
            if (auto* item = self.Get()) item->ShowResting();
        });
    } else {
        ShowResting();
    }
    // Frees the slot the item came from, as when it goes from the sled to a stage target. Dropping
    // on the same slot again must not clear it.
    if (auto* previous = previousItem.Get(); previous && previous != slot) previous->SetFilled(false);
    previousItem = slot;
    isSleg = slot->IsSleg();
    isFilled = true;
    SetTakesPointer(false);
    // A later return or block now leads to this slot. These fields are set before the placement is
    // counted, as finishing the stage can lead to BlockItem, which reads them.
    startPosition = Flat(slot->TargetTransform()->Position());
    parentTransform = slot->TargetTransform();
    slot->FillIn(rectTransform());
    // The placement counts for the stage in view, whichever slot took it.
    if (auto* stage = gameController ? gameController->CurrentStage() : nullptr) {
        ++stage->iteracionComplite;
        // With iteracion at 3, a count of 2 asks for the next hint and a count of 3 finishes the
        // stage.
        if (stage->iteracionComplite < stage->iteracion) RaiseHint();
        else stage->FinishStage();
    }
    engine::Log::Info("SetOnSlot");
}

// Three turns of 0.1 seconds and a move of 0.3 seconds, 0.6 in all. The lock stays closed until
// the end so the item cannot be grabbed on its way. It returns to its home parent only on arrival,
// so it stays under the canvas while moving.
void DragItem::ShowAsIncorrectMove()
{
    engine::SoundManager::PlaySound(wrong);
    RaiseHint();
    isFilled = true;
    auto* t = GetTransform();
    const engine::Vector3 back{startPosition.x, startPosition.y, t->Position().z};
    engine::Ref<DragItem> self(this);
    engine::Sequence::Create()
        .Append(engine::DOLocalRotate(t, {0, 0, kShakeAngle}, kShakeStep))
        .Append(engine::DOLocalRotate(t, {0, 0, -kShakeAngle}, kShakeStep))
        .Append(engine::DOLocalRotate(t, {0, 0, 0}, kShakeStep))
        .Append(engine::DOMove(t, back, kBackTime))
        .SetLink(GetSceneObject())
        .OnComplete([self] {
            // The Ref is resolved again because the item may be gone by the time the animation
            // ends.
            auto* item = self.Get();
            if (!item) return;
            if (auto* parent = item->parentTransform.Get()) item->GetTransform()->SetParent(parent, true);
            item->isFilled = false;
            item->ShowResting();
        });
    engine::Log::Info("ShowAsIncorrectMove");
}

// Unlike the wrong drop, the item goes back under its home parent before the glide starts. The
// lock closes for the 0.3 seconds of the move and opens on arrival.
void DragItem::MoveToOriginalPosition()
{
    RaiseHint();
    if (auto* parent = parentTransform.Get()) GetTransform()->SetParent(parent, true);
    isFilled = true;
    auto* t = GetTransform();
    engine::Ref<DragItem> self(this);
    engine::DOMove(t, {startPosition.x, startPosition.y, t->Position().z}, kBackTime)
        .SetLink(GetSceneObject())
        .OnComplete([self] {
            auto* item = self.Get();
            if (!item) return;
            item->isFilled = false;
            item->ShowResting();
        });
    engine::Log::Info("MoveToOriginalPosition");
}

// The sled look needs both a second child and isSleg; other items loop their idle animation.
void DragItem::ShowResting()
{
    auto* t = GetTransform();
    if (t->ChildCount() > 1 && isSleg) {
        t->GetChild(0)->GetSceneObject()->SetActive(false);
        t->GetChild(1)->GetSceneObject()->SetActive(true);
        return;
    }
    Animate(currentIdleAnimation, true);
}

// Called when the canvas announces a block. An item that has been docked is drawn back to its
// slot's place, and each item, docked or not, then drops its drag and refuses touches until
// StartItem.
void DragItem::BlockItem()
{
    auto* rig = rigVisual.Get();
    engine::Log::Info((rig ? rig->GetSceneObject()->Name() : GetSceneObject()->Name()) + "!!!!!!!!!!!!!!!");
    if (auto* previous = previousItem.Get()) {
        auto* t = GetTransform();
        auto* parent = parentTransform.Get();
        if (parent) t->SetParent(parent, true);
        auto* target = previous->TargetTransform();
        engine::Ref<DragItem> self(this);
        auto done = [self] {
            if (auto* item = self.Get()) item->ShowResting();
        };
        // On its slot's own place it rides along with the slot (the sled bounces right after).
        if (parent == target) engine::DOLocalMove(t, {0, 0, 0}, kBackTime).SetLink(GetSceneObject()).OnComplete(done);
        else engine::DOMove(t, target->Position(), kBackTime).SetLink(GetSceneObject()).OnComplete(done);
    }
    isHold = false;
    isFilled = true;
    SetTakesPointer(false);
}

// Opens docked items too, which lets one loaded on the sled be dragged on to a stage target.
void DragItem::StartItem()
{
    FetchRig();
    isHold = false;
    isFilled = false;
    SetTakesPointer(true);
}

} // namespace GameContents::Quest_drag_to_target_e54f403b
