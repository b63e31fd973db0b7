/*
 * Runs one drag from press to release: the press stores the offset between item and pointer, each
 * drag event adds it to the pointer's place, and the release raises an event that leaves the item
 * where it was dropped. Both events pass the item itself, so a handler can start the move back or
 * the wobble on it. One sequence member holds the move tween, and a new press or move kills the
 * one before. Init comes first, since it stores the settings and the place to return to.
 */
#include "GameContents/drag_place_kit/DraggableBase.h"

#include "GameContents/drag_place_kit/DriftExtension.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace GameContents::DragPlaceKit {

void DraggableBase::Init(const GameSettingsBase* settings)
{
    _settings = settings;
    _startPosition = GetTransform()->LocalPosition();
}

void DraggableBase::Init(int colorType, const GameSettingsBase* settings)
{
    _colorType = colorType;
    Init(settings);
}

void DraggableBase::IsInteractable(bool value)
{
    // A locked item keeps the flag it had when it was locked, so to freeze a card set this to
    // false before locking it.
    if (_isLocked) return;
    _isInteractable = value;
}

engine::RectTransform* DraggableBase::Rect() const { return dynamic_cast<engine::RectTransform*>(GetTransform()); }

void DraggableBase::PlayEffect(const engine::AudioClipPtr& clip) const
{
    if (clip) engine::SoundManager::PlaySound(clip);
}

void DraggableBase::KillSequence()
{
    if (_sequence.IsActive()) _sequence.Kill();
}

void DraggableBase::Bounce() { DriftExtension::DOBounceScaleOnTouch(GetTransform(), 1.05f, 0.1f); }

engine::Routine DraggableBase::ShowWrong(std::function<void()> callback)
{
    DriftExtension::DOAnimateWrongPlace(GetTransform(), 0.5f, _settings ? _settings->WrongPlaceAngle() : 5.0f,
                                        _settings ? _settings->WrongPlaceTurn() : DriftExtension::Turn::Absolute);
    if (auto* common = _settings ? _settings->CommonSettings() : nullptr) PlayEffect(common->WrongSfx());
    // Waits out the 0.5 second wobble, so the callback finds the item at rest. The wobble is not
    // kept in _sequence, so KillSequence does not stop it.
    co_await engine::WaitForSeconds{0.5f};
    if (callback) callback();
}

engine::Routine DraggableBase::MoveBack() { return MovePlace(_startPosition); }

engine::Routine DraggableBase::MovePlace(engine::Vector3 position)
{
    KillSequence();
    _sequence = engine::Tweens::Sequence();
    // Local space, because Init stored the start position as a local one; dragging works in world
    // space.
    _sequence.Append(engine::DOLocalMove(GetTransform(), position, kMoveTime).SetEase(engine::Ease::OutQuad));
    // The wait is by time, not by the tween: if a press kills the move, the routine still ends
    // after kMoveTime.
    co_await engine::WaitForSeconds{kMoveTime};
}

bool DraggableBase::PointerWorld(const engine::PointerEventData& eventData, engine::Vector3& world) const
{
    return engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(Rect(), eventData.position,
                                                                           eventData.PressEventCamera(), world);
}

void DraggableBase::OnPointerDown(engine::PointerEventData& eventData)
{
    if (!_isInteractable) return;
    GetTransform()->SetAsLastSibling();
    KillSequence();
    // Raised before _isDragged is set, so a handler still reads IsDragged() as false.
    OnStartTouch.Raise(this);
    _isDragged = true;
    engine::Vector3 pointer = GetTransform()->Position();
    PointerWorld(eventData, pointer);
    const auto at = GetTransform()->Position();
    // With the item at x 100 and the pointer at 90, the offset is 10, and a pointer at 150 later
    // puts the item at 160. The z part is the item's own depth, not a difference.
    _dragOffSet = {at.x - pointer.x, at.y - pointer.y, at.z};
    engine::DOScale(GetTransform(), 1.05f, 0.1f);
    if (auto* common = _settings ? _settings->CommonSettings() : nullptr) PlayEffect(common->Take());
}

void DraggableBase::OnDrag(engine::PointerEventData& eventData)
{
    if (!_isInteractable || !_isDragged) return;
    engine::Vector3 pointer;
    if (!PointerWorld(eventData, pointer)) return;
    GetTransform()->SetPosition({pointer.x + _dragOffSet.x, pointer.y + _dragOffSet.y, _dragOffSet.z});
}

void DraggableBase::OnPointerUp(engine::PointerEventData&)
{
    if (!_isInteractable) return;
    _isDragged = false;
    engine::DOScale(GetTransform(), 1.0f, 0.1f);
    // Cleared before the event, so that a move started by a handler is not killed here.
    KillSequence();
    _sequence = engine::Tweens::Sequence();
    OnEndTouch.Raise(this);
}

} // namespace GameContents::DragPlaceKit
