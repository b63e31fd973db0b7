/*
 * Carries a card through press, drag and release, and runs the timed moves and wobble that follow.
 * Init stores the settings and resting place; a press raises OnStartTouch and fixes the grip,
 * drags move the body, and a release raises OnEndTouch, whose listener decides what happens next.
 * Moves share one sequence, which a new move, a press or a release kills first.
 */
#include "GameContents/kits/drag_place_kit/DraggableBase.h"

#include "GameContents/kits/drag_place_kit/DriftExtension.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace GameContents::DragPlaceKit {

// Keeps the bare pointer without owning it, so the settings must outlive the item's use of them.
// Call it once the item is in place, since the current local position becomes the one to return
// to.
void DraggableBase::Init(const GameSettingsBase* settings)
{
    _settings = settings;
    _startPosition = GetTransform()->LocalPosition();
}

void DraggableBase::Init()
{
    Init(nullptr);
    if (auto* body = _content.Get()) body->SetLocalScale({0, 0, 0});
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(0);
}

void DraggableBase::Init(int colorType, const GameSettingsBase* settings)
{
    _colorType = colorType;
    Init(settings);
}

void DraggableBase::IsInteractable(bool value)
{
    // A lock freezes the flag at its present value and does not clear it: to stop touches, turn
    // interaction off first, then lock.
    if (_isLocked) return;
    _isInteractable = value;
}

// Null when the item's transform is not a RectTransform.
engine::RectTransform* DraggableBase::Rect() const { return dynamic_cast<engine::RectTransform*>(GetTransform()); }

engine::Transform* DraggableBase::Body() const
{
    if (auto* body = _content.Get()) return body;
    return GetTransform();
}

void DraggableBase::Show()
{
    if (auto* body = _content.Get())
        engine::DOScale(body, 1.0f, AppearDuration).SetEase(engine::Ease::OutBack).SetLink(GetSceneObject());
    if (auto* group = _canvasGroup.Get())
        DriftExtension::DOGroupAlpha(group, 1.0f, AppearDuration).SetLink(GetSceneObject());
}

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
    // Settings, when given, win over the angle and turn stored by SetWrongPlaceForm.
    DriftExtension::DOAnimateWrongPlace(Body(), 0.5f, _settings ? _settings->WrongPlaceAngle() : _wrongPlaceAngle,
                                        _settings ? _settings->WrongPlaceTurn() : _wrongPlaceTurn);
    if (auto* common = _settings ? _settings->CommonSettings() : nullptr) PlayEffect(common->WrongSfx());
    // Matches the wobble's 0.5 seconds, so the callback runs as it ends.
    co_await engine::WaitForSeconds{0.5f};
    if (callback) callback();
}

engine::Routine DraggableBase::MoveBack() { return MoveTo(HasFixedRoot() ? engine::Vector3{} : _startPosition, false); }

engine::Routine DraggableBase::MovePlace(engine::Vector3 position) { return MoveTo(position, HasFixedRoot()); }

engine::Routine DraggableBase::MoveLocalPlace(engine::Vector3 position) { return MoveTo(position, false); }

engine::Routine DraggableBase::MoveTo(engine::Vector3 position, bool world)
{
    // Ends the earlier move first, so that two tweens do not pull the body to different places.
    KillSequence();
    _sequence = engine::Tweens::Sequence();
    auto* body = Body();
    _sequence.Append((world ? engine::DOMove(body, position, kMoveTime) : engine::DOLocalMove(body, position, kMoveTime))
                         .SetEase(engine::Ease::OutQuad));
    // The wait is the move's length, not the tween's: a move a press killed still ends on time.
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
    // A wrong drop sends the card back to where it was taken from: where it rests now, whatever
    // moved it since it was set up. Taken on its way back (or shaking), it goes on to that place.
    if (!HasFixedRoot() && !engine::Tweens::IsTweeningTarget(GetTransform())) _startPosition = GetTransform()->LocalPosition();
    // Must follow the tween test above: killing the move first would hide it from that test, and a
    // point halfway back would become the new resting place.
    KillSequence();
    // Listeners run before the grip is measured, so if one moves the body, the offset below starts
    // from its new position.
    OnStartTouch.Raise(this);
    _isDragged = true;
    auto* body = Body();
    // Starting from the body's own position means a pointer left unset by the projection gives no
    // sideways offset.
    engine::Vector3 pointer = body->Position();
    PointerWorld(eventData, pointer);
    const auto at = body->Position();
    // x and y hold the distance from finger to body, z the body's own depth. A body at (5, 3)
    // gripped at (4, 1) stores (1, 2); with the finger at (10, 10) it goes to (11, 12), so it does
    // not jump to the finger.
    _dragOffSet = {at.x - pointer.x, at.y - pointer.y, at.z};
    engine::DOScale(body, 1.05f, 0.1f);
    if (auto* common = _settings ? _settings->CommonSettings() : nullptr) PlayEffect(common->Take());
}

void DraggableBase::OnDrag(engine::PointerEventData& eventData)
{
    if (!_isInteractable || !_isDragged) return;
    engine::Vector3 pointer;
    // When the pointer cannot be projected, the body stays where the last drag left it.
    if (!PointerWorld(eventData, pointer)) return;
    Body()->SetPosition({pointer.x + _dragOffSet.x, pointer.y + _dragOffSet.y, _dragOffSet.z});
}

void DraggableBase::OnPointerUp(engine::PointerEventData&)
{
    if (!_isInteractable) return;
    _isDragged = false;
    engine::DOScale(Body(), 1.0f, 0.1f);
    // Has to come before OnEndTouch, or it would kill a move that a listener starts from there.
    KillSequence();
    _sequence = engine::Tweens::Sequence();
    OnEndTouch.Raise(this);
}

} // namespace GameContents::DragPlaceKit
