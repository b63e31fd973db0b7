/*
 * Moves a piece through press, drag and release, in one of three forms chosen by the module's
 * settings. A press stores the offset between piece and pointer, lets rays pass through the piece
 * and raises the start notification; the drag applies that offset; the release raises the end
 * notification and flies the piece to its stored start, where the landing raises the late end. The
 * container under the pointer shares this state: it reads the hold and touch flags, pauses the
 * flight and switches touch off and on. An Init, a start position and SetInteractable(true) must
 * therefore come before the first press.
 */
#include "GameContents/sort_by_type_kit/ItemDragView.h"

#include "GameContents/catch_base/AnimationTweenController.h"
#include "GameContents/catch_base/Parts.h"
#include "GameContents/sort_by_type_kit/Words.h"
#include "GameContents/sort_by_type_kit/SlotView.h"
#include "GameContents/sort_by_type_kit/SortByTypeSettings.h"
#include "GameContents/toolkit/core/ModuleContext.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

#include <vector>

namespace GameContents::SortByTypeKit {

const SortByTypeSettings& ItemDragView::Settings() { return Context().Profile().families.Get<SortByTypeSettings>(); }

void ItemDragView::RaiseStart() { Context().drag.ActionGetOnStartDrag.Raise(GetTransform()); }
void ItemDragView::RaiseEnd() { Context().drag.ActionGetOnEndDrag.Raise(GetTransform()); }
void ItemDragView::RaiseLateEnd() { Context().drag.ActionGetOnLateEndDrag.Raise(GetTransform()); }

void ItemDragView::Init(int id, std::function<void()> stopHint, std::function<void()> startHint)
{
    _id = id;
    _stopHint = std::move(stopHint);
    _startHint = std::move(startHint);
    _interactable = false;
    // Without a canvas group the piece still drags, but nothing turns its raycast blocking off
    // while it is held.
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void ItemDragView::Init(std::string id, std::shared_ptr<engine::Sprite> picture, engine::AudioClipPtr word,
                        CatchBase::HintController* hint)
{
    _textId = std::move(id);
    if (auto* image = imageItem.Get()) {
        image->SetSprite(std::move(picture));
        image->SetNativeSize();
    }
    _onTouch = std::move(word);
    _hint = hint;
    _interactable = false;
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    // The scale found now becomes the rest size, so call this while the card is not enlarged. At a
    // rest size of 0.8 a press grows it to 0.84 and the release brings it back to 0.8.
    const auto s = GetTransform()->LocalScale();
    _scale = {s.x, s.y};
}

void ItemDragView::Init(std::string id, std::shared_ptr<engine::Sprite> picture, engine::AudioClipPtr word,
                        std::function<void()> stopHint, std::function<void()> startHint)
{
    Init(std::move(id), std::move(picture), std::move(word), nullptr);
    // Disable leaves a word card's image at alpha 0, so a reused card has to be made opaque again.
    if (auto* image = imageItem.Get()) image->SetColor(engine::Color::White());
    _stopHint = std::move(stopHint);
    _startHint = std::move(startHint);
    _isHold = false;
    _dragedOverSlot = false;
    // Replaces the scale that the delegated Init has just read from the transform; later releases
    // and Disable return to this value.
    const float rest = Settings().restScale;
    _scale = {rest, rest};
    GetTransform()->SetLocalScale({rest, rest, 0});
}

void ItemDragView::Disable()
{
    if (Settings().item == SortByTypeSettings::ItemForm::WordCard) {
        _isHold = false;
        _interactable = false;
        // Raised directly, since no return flight is started here whose landing would raise it.
        RaiseLateEnd();
        if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
        GetTransform()->SetLocalScale({_scale.x, _scale.y, 0});
        if (auto* image = imageItem.Get()) image->SetColor({1, 1, 1, 0});
        return;
    }
    _interactable = false;
    RaiseLateEnd();
    if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
    engine::DOScale(GetTransform(), engine::Vector3{_scale.x, _scale.y, 0}, 0.1f);
}

// Flies in world space, so the target holds even if the piece has been put under another parent.
// An empty callback is allowed; SlotView passes one after a wrong drop.
engine::Tween ItemDragView::MoveToStart(std::function<void()> onComplete)
{
    auto tween = engine::DOMove(GetTransform(), _startPosition, 0.5f);
    if (onComplete) tween.OnComplete(std::move(onComplete));
    return tween;
}

engine::Tween ItemDragView::MoveToZero(std::function<void()> onComplete)
{
    auto* parent = GetTransform()->Parent();
    auto tween = engine::DOMove(GetTransform(), parent ? parent->Position() : engine::Vector3{}, 0.5f);
    if (onComplete) tween.OnComplete(std::move(onComplete));
    return tween;
}

// While paused, the flight neither pulls against the move a container starts next nor reaches its
// completion, so it raises no late end. The check covers a piece that has not been released yet.
void ItemDragView::StopAlpha()
{
    if (_moveToStartTween.IsActive()) _moveToStartTween.Pause();
}

engine::Sequence ItemDragView::Wobble()
{
    const auto& s = Settings();
    // With the default legs of 0.25, 0.5 and 0.25 seconds this lasts one second. SlotView chains
    // the flight home to the returned sequence.
    return CatchBase::AnimationTweenController::ShakeTransform(GetTransform(), s.wobbleFirst, s.wobbleMiddle, s.wobbleLast);
}

void ItemDragView::OnPointerDown(engine::PointerEventData& eventData)
{
    if (!_interactable) return;
    if (Settings().item == SortByTypeSettings::ItemForm::Card) {
        RaiseStart();
        if (auto* hint = _hint.Get()) hint->DisableHint();
        SpeakWord(_onTouch, _audioId);
        const engine::Vector3 at = GetTransform()->Position();
        // Keeps the grabbed point under the pointer: a card at x 300 pressed at x 280 stores 20,
        // so a drag to 400 puts it at 420. The z is the card's own depth, not a difference.
        _offset = {at.x - eventData.position.x, at.y - eventData.position.y, at.z};
        // A press stops a flight where the card is.
        engine::Tweens::KillTarget(GetTransform());
        engine::DOScale(GetTransform(), engine::Vector3{1.05f * _scale.x, 1.05f * _scale.y, 0}, 0.1f);
        // The held card lies under the pointer, so it must stop blocking rays or the slot beneath
        // would not receive the drop.
        if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(false);
        return;
    }
    if (Settings().item == SortByTypeSettings::ItemForm::WordCard) {
        _isHold = true;
        if (_stopHint) _stopHint();
        RaiseStart();
        SpeakInterfaceWord(_onTouch, _audioId);
        // Ends a running flight before the offset is measured and before the new scale tween
        // starts, which a later kill would end as well.
        engine::Tweens::KillTarget(GetTransform());
        const engine::Vector3 at = GetTransform()->Position();
        _offset = {at.x - eventData.position.x, at.y - eventData.position.y, at.z};
        // The held size is 1 whatever the rest size, so at the default rest scale of 1.25 the card
        // shrinks when picked up.
        engine::DOScale(GetTransform(), engine::Vector3{1, 1, 1}, 0.3f);
        if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(false);
        return;
    }
    _isHold = true;
    if (_stopHint) _stopHint();
    // This form uses absolute sizes, 1.05 held and 1 at rest, because its Init records no scale.
    engine::DOScale(GetTransform(), 1.05f, 0.1f);
    if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(false);
    const engine::Vector3 at = GetTransform()->Position();
    _offset = {at.x - eventData.position.x, at.y - eventData.position.y, at.z};
    RaiseStart();
    if (getItemClip) engine::SoundManager::PlayUISound(getItemClip);
}

void ItemDragView::OnDrag(engine::PointerEventData& eventData)
{
    if (Settings().item == SortByTypeSettings::ItemForm::Card) {
        if (_interactable)
            GetTransform()->SetPosition({eventData.position.x + _offset.x, eventData.position.y + _offset.y, _offset.z});
        // A card leaves here, so it is judged only by the drop at its release, even with
        // takenOnDragOver set.
        return;
    }
    // A container that judges the piece clears the hold, which also ends the dragging.
    if (!_isHold) return;
    if (Settings().item == SortByTypeSettings::ItemForm::WordCard) {
        if (!_interactable) return;
        GetTransform()->SetPosition({eventData.position.x + _offset.x, eventData.position.y + _offset.y, _offset.z});
    } else if (_interactable) {
        GetTransform()->SetPosition({eventData.position.x + _offset.x, eventData.position.y + _offset.y, _offset.z});
        const engine::Vector3 mouse = engine::Input::MousePosition();
        // The raycast below works from the event's position, so it is given the same mouse
        // position that was just read.
        eventData.position = {mouse.x, mouse.y};
    }
    if (!Settings().takenOnDragOver) return;
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll(eventData, hits);
    const std::string& own = GetSceneObject()->Name();
    for (auto& hit : hits) {
        engine::SceneObject* object = hit.sceneObject.Get();
        // The comparison is by name, so every object called the same as the piece is skipped, not
        // just the piece itself.
        if (!object || object->Name() == own) continue;
        auto* slot = object->GetComponent<SlotView>();
        // A container that does not take the piece is passed over without a penalty; a wrong kind
        // is judged only when the piece is released on it.
        if (!slot || !slot->Takes(*this)) continue;
        _dragedOverSlot = true;
        // Raised here because the release is withheld from the piece further down.
        RaiseEnd();
        if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
        // Drop finds the piece through eventData.pointerDrag, so it has to run before the fields
        // below are cleared.
        slot->Drop(eventData);
        // The release that follows reaches neither the piece nor a drop target.
        eventData.pointerDrag = nullptr;
        eventData.pointerClick = nullptr;
        eventData.eligibleForClick = false;
        eventData.SetPointerPress(nullptr);
        return;
    }
}

namespace {
// Holds the piece by Ref, so one destroyed during the wait is simply skipped.
engine::Routine ReleaseHold(engine::Ref<ItemDragView> piece, float seconds)
{
    co_await engine::WaitForSeconds{seconds};
    if (auto* p = piece.Get()) p->SetHold(false);
}
} // namespace

void ItemDragView::OnPointerUp(engine::PointerEventData&)
{
    if (Settings().item == SortByTypeSettings::ItemForm::Card) {
        // Done before the touch check, so a card made untouchable in mid-drag blocks rays again
        // too.
        if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
        if (!_interactable) return;
        if (auto* hint = _hint.Get()) hint->EnableHint();
        RaiseEnd();
        engine::DOScale(GetTransform(), engine::Vector3{_scale.x, _scale.y, 0}, 0.1f);
        engine::Ref<ItemDragView> self = this;
        // The card is still interactable here, which the slot requires when the drop follows. That
        // drop pauses this flight, so the late end comes from here only if no slot stops the card
        // on its way.
        _moveToStartTween = MoveToStart([self] {
            if (auto* p = self.Get()) p->RaiseLateEnd();
        });
        return;
    }
    if (Settings().item == SortByTypeSettings::ItemForm::WordCard) {
        if (!_interactable) return;
        // The hold can end at once, since the slots for this form check Interactable and not the
        // hold.
        _isHold = false;
        if (_startHint) _startHint();
        engine::DOScale(GetTransform(), engine::Vector3{_scale.x, _scale.y, 0}, 0.3f);
        RaiseEnd();
        if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
        engine::Ref<ItemDragView> self = this;
        _moveToStartTween = MoveToStart([self] {
            if (auto* p = self.Get()) p->RaiseLateEnd();
        });
        return;
    }
    // A container ignores a piece that is not held, so the hold outlasts the release: at the
    // default 0.2 seconds the drop that follows is judged. It starts before the touch check so
    // that a piece disabled in mid-drag loses its hold as well.
    StartRoutine(ReleaseHold(this, Settings().heldWindow));
    RaiseEnd();
    if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
    if (!_interactable) return;
    if (_startHint) _startHint();
    engine::DOScale(GetTransform(), 1.0f, 0.1f);
    engine::Ref<ItemDragView> self = this;
    _moveToStartTween = MoveToStart([self] {
        if (auto* p = self.Get()) p->RaiseLateEnd();
    });
}

} // namespace GameContents::SortByTypeKit
