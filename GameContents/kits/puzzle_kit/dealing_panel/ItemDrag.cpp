/*
 * Carries one piece from press to release and decides where it ends up. OnPointerDown arms the
 * carry, OnDrag moves the piece by the pointer's delta, and OnPointerUp asks CheckSlotRelation for
 * the nearest slot, then calls SetOnSlot, ShowAsIncorrectMove or MoveToOriginalPosition. The
 * controller hears of a placement through EventItem, with the row number that InitIndex last gave.
 * interactable gates the carry: it is off during the shake and goes off when the piece is placed.
 * The finger form uses the same methods with its own branches, guarded by isStartHold and
 * isMoving.
 */
#include "GameContents/kits/puzzle_kit/dealing_panel/ItemDrag.h"

#include "GameContents/kits/puzzle_kit/dealing_panel/GameController.h"
#include "GameContents/kits/puzzle_kit/dealing_panel/Slot.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

#include <limits>

namespace GameContents::PuzzleKit {

void ItemDrag::Init(GameController* controller, AudioPlayer* player)
{
    gameController = controller;
    audioPlayer = player;
    interactable = true;
}

void ItemDrag::OnEnable()
{
    // Only the first enabling resets the piece; switching a placed piece off and on again must not
    // make it interactable.
    if (_activated) return;
    _activated = true;
    interactable = true;
    GetTransform()->SetLocalScale(_scale);
}

void ItemDrag::SetParent(engine::Transform* place)
{
    // The home is noted even when the parent is left alone, since ShowAsIncorrectMove returns the
    // piece to _transformParent.
    _transformParent = place;
    // A placed piece keeps its slot.
    if (interactable) GetTransform()->SetParent(place, true);
}

void ItemDrag::Play(const engine::AudioClipPtr& clip)
{
    if (auto* player = audioPlayer.Get()) player->PlayClip(clip, objectSound.volume);
}

void ItemDrag::Update()
{
    // Sets the piece on the first touch itself, where OnDrag adds deltas. Clearing isStartHold
    // below also makes OnDrag and OnPointerUp return early.
    if (!Finger() || !interactable) return;
    const auto& touches = engine::Input::Touches();
    if (touches.empty()) {
        // Without a finger (a mouse) nothing is carried.
        isStartHold = false;
        return;
    }
    const auto& first = touches.front();
    if (first.phase == engine::TouchPhase::Moved && isStartHold && !isMoving)
        GetTransform()->SetPosition({first.position.x, first.position.y, 0});
}

engine::Routine ItemDrag::WaitDragCotsk() { co_await engine::WaitForSeconds{0.1f}; }

void ItemDrag::OnPointerDown(engine::PointerEventData&)
{
    if (Finger()) {
        if (!interactable) return;
        isStartHold = true;
        _isReturningToOriginalPos = false;
        _isDraggable = true;
        tab = true;
        auto* t = GetTransform();
        engine::DOKill(t);
        // DOKill drops the slide without running its OnComplete, so isMoving is cleared by hand
        // here. Left true, it would make Update, OnDrag and OnPointerUp ignore the new hold.
        if (isMoving) {
            // Caught on its way back: it stays where it is, with the parent it has.
            isMoving = false;
        } else if (auto* parent = t->Parent()) {
            parent->SetAsLastSibling();
            _transformParent = parent;
        }
        Play(objectSound.getClip);
        engine::DOScale(t, engine::Vector3(1, 1, 1), DRAG_SCALE_DURATION);
        return;
    }
    // Set before the interactable test, and cleared before it in OnPointerUp, so the flag follows
    // the press itself; MoveToPos reads it to avoid sliding a piece that is held.
    IsHold = true;
    if (!interactable) return;
    _isReturningToOriginalPos = false;
    _isDraggable = true;
    tab = true;
    auto* t = GetTransform();
    engine::DOKill(t);
    _transformParent = t->Parent();
    if (auto* parent = t->Parent()) parent->SetAsLastSibling();
    Play(objectSound.getClip);
    engine::Sequence::Create()
        .Append(engine::DOScale(t, _scale + engine::Vector3(PULSE_UP, PULSE_UP, PULSE_UP), PULSE_DURATION))
        .Append(engine::DOScale(t, _scale, PULSE_DURATION))
        .SetLink(GetSceneObject());
}

void ItemDrag::OnBeginDrag(engine::PointerEventData&)
{
    if (Finger()) return;
    isDrag = true;
    engine::DOScale(GetTransform(), engine::Vector3(1, 1, 1), DRAG_SCALE_DURATION);
    if (interactable && _isDraggable) {
        tab = false;
        if (auto* parent = GetTransform()->Parent()) parent->SetAsLastSibling();
    }
}

void ItemDrag::OnDrag(engine::PointerEventData& eventData)
{
    if (Finger()) {
        if (!interactable || !isStartHold || !_isDraggable || isMoving) return;
    } else {
        isDrag = true;
        if (!interactable || !_isDraggable) return;
    }
    auto* t = GetTransform();
    t->SetPosition(t->Position() + engine::Vector3(eventData.delta.x, eventData.delta.y, 0));
    if (auto* controller = gameController.Get()) controller->InitStopHint();
}

void ItemDrag::OnEndDrag(engine::PointerEventData&)
{
    // isDrag must still be true when OnPointerUp runs, because MoveToOriginalPosition reads it to
    // tell a drag from a tap.
    if (!Finger()) isDrag = false;
}

void ItemDrag::OnPointerUp(engine::PointerEventData& eventData)
{
    if (Finger()) {
        if (!interactable || isMoving || !isStartHold) return;
        isMoving = true;
        isStartHold = false;
    } else {
        IsHold = false;
        if (!interactable) return;
    }
    if (tab) engine::DOScale(GetTransform(), 1.0f, 0.1f);
    _isDraggable = false;
    const SlotRelation relation = CheckSlotRelation(eventData);
    if (relation.slot && relation.thisObjectIsTouched && relation.isSlotCorrect) SetOnSlot(relation.slot);
    else if (relation.slot && relation.thisObjectIsTouched) ShowAsIncorrectMove();
    else MoveToOriginalPosition();
}

// Only the nearest slot is judged, by its distance to the piece in x and y. With the piece's own
// slot 50 units away and another 30 away, both under the pointer, the other is chosen and
// isSlotCorrect is false. On a tie the first hit stays.
ItemDrag::SlotRelation ItemDrag::CheckSlotRelation(const engine::PointerEventData& eventData) const
{
    SlotRelation relation;
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll(eventData, hits);
    const engine::Vector3 at = GetTransform()->Position();
    float closest = std::numeric_limits<float>::infinity();
    for (const auto& hit : hits) {
        auto* obj = hit.sceneObject.Get();
        if (!obj) continue;
        if (obj == GetSceneObject()) relation.thisObjectIsTouched = true;
        auto* slot = obj->GetComponent<Slot>();
        if (!slot) continue;
        const engine::Vector3 d = slot->GetPosition() - at;
        const float distance = engine::Vector2(d.x, d.y).Magnitude();
        if (distance < closest) {
            closest = distance;
            relation.slot = slot;
        }
    }
    relation.isSlotCorrect = relation.slot && relation.slot->Id() == id;
    return relation;
}

void ItemDrag::SetOnSlot(Slot* slot)
{
    if (Finger()) {
        engine::Log::Info("set on slot  " + slot->GetSceneObject()->Name());
        // The placed state is set before EventItem is raised, since the controller's Stays reads
        // inSlot.
        inSlot = true;
        interactable = false;
        auto* t = GetTransform();
        engine::DOKill(t);
        slot->GetTransform()->SetSiblingIndex(3);
        t->SetParent(slot->GetTransform(), true);
        engine::Ref<ItemDrag> self = this;
        engine::Sequence::Create()
            .Append(engine::DOLocalMove(t, engine::Vector3(0, 0, 0), 0.2f))
            .Append(engine::DOScale(t, 1.0f, 0.1f))
            .OnComplete([self] {
                if (auto* piece = self.Get()) piece->isMoving = false;
            })
            .SetLink(GetSceneObject());
        Play(objectSound.putClip);
        EventItem.Invoke(index);
        return;
    }
    auto* t = GetTransform();
    engine::DOKill(t);
    t->SetParent(slot->GetTransform(), true);
    engine::Sequence::Create()
        .Append(engine::DOLocalMove(t, engine::Vector3(0, 0, 0), 0.2f))
        .Append(engine::DOScale(t, 1.0f, 0.1f))
        .SetLink(GetSceneObject());
    Play(objectSound.putClip);
    interactable = false;
    EventBlockedItem.Invoke(index);
    StartRoutine(PlacedStep());
}

engine::Routine ItemDrag::PlacedStep()
{
    // Say the pieces at places 0 and 1 land half a second apart. The first report runs MoveArr(0,
    // 1) and RemoveAt(0), so the second piece is at position 0 with index 0 when its own wait
    // ends.
    co_await engine::WaitForSeconds{PLACED_DELAY};
    // The place number as the row has it now: an earlier step may have moved this piece's.
    EventItem.Invoke(index);
}

// The shake takes 0.3 s with the piece locked, then the slide home takes 0.7 s. interactable
// returns as the slide begins, so the piece can be caught on its way.
void ItemDrag::ShowAsIncorrectMove()
{
    interactable = false;
    auto* t = GetTransform();
    // Local zero is the slide's target, so the drag form has to be back under its home first.
    if (!Finger())
        if (auto* home = _transformParent.Get()) t->SetParent(home, true);
    Play(objectSound.putWrongClip);
    engine::Sequence::Create()
        .Append(engine::DOLocalRotate(t, engine::Vector3(0, 0, SHAKE_ANGLE), 0.1f))
        .Append(engine::DOLocalRotate(t, engine::Vector3(0, 0, -SHAKE_ANGLE), 0.1f))
        .Append(engine::DOLocalRotate(t, engine::Vector3(0, 0, 0), 0.1f))
        .OnComplete([this, t] {
            _isReturningToOriginalPos = true;
            _returnToOriginalPosTween = engine::DOLocalMove(t, engine::Vector3(0, 0, 0), RETURN_DURATION)
                                            .SetEase(engine::Ease::OutBack)
                                            .OnComplete([this] {
                                                _isReturningToOriginalPos = false;
                                                isMoving = false;
                                            });
            interactable = true;
            engine::DOScale(t, _scale, RETURN_DURATION);
        })
        .SetLink(GetSceneObject());
}

// In the drag form a tap moved nothing, so only the scale is restored; a dragged piece also slides
// to its parent's local zero. The hint is armed again because OnDrag stopped it.
void ItemDrag::MoveToOriginalPosition()
{
    auto* t = GetTransform();
    if (Finger()) {
        engine::Log::Info("move to original positon");
        if (isMoving) {
            engine::Ref<ItemDrag> self = this;
            engine::DOLocalMove(t, engine::Vector3(0, 0, 0), RETURN_DURATION).OnComplete([self] {
                if (auto* piece = self.Get()) piece->isMoving = false;
            });
        }
    } else if (isDrag) {
        engine::DOLocalMove(t, engine::Vector3(0, 0, 0), RETURN_DURATION);
    }
    engine::DOScale(t, _scale, RETURN_DURATION);
    if (auto* controller = gameController.Get()) controller->InitHint();
}

} // namespace GameContents::PuzzleKit
