/*
 * Runs two kinds of draggable items, from press through drag to acceptance or the way home. The
 * first is judged by trigger callbacks, which set contact flags that the drag and release handlers
 * read. The second is judged by its distance to a target, measured anew at each press and compared
 * on drag events. Both end by invoking OnRight and then disabling themselves, so later pointer
 * events stop at the IsActiveAndEnabled check. Callbacks of the move tweens hold an engine::Ref
 * and do nothing once it no longer resolves.
 */
#include "GameContents/kits/dress_up_base/ItemForms.h"

#include "GameContents/kits/dress_up_base/Persons.h"
#include "GameContents/kits/dress_up_base/VoicedMission.h"
#include "GameContents/kits/dress_up_base/Wearing.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>

namespace GameContents::DressUpBase {

using LessonTemplate::HintsManager;

namespace {
// Drops z, so distances and grab offsets are measured in the plane and a difference in depth never
// counts.
engine::Vector2 ItemPlanar(engine::Vector3 v) { return {v.x, v.y}; }
template <class F>
void WithItemHints(F f)
{
    if (auto* hints = HintsManager::Inst()) f(*hints);
}
} // namespace

// --- TouchControll ---

void TouchControll::Start()
{
    // The sprite and scale found here are the rest state that the return home restores.
    if (auto* image = GetComponent<engine::Image>()) _imageStart = image->GetSprite();
    _scaleStart = GetTransform()->LocalScale();
}

// Without a base point the item is never too far. The comparison is strict: at the limit of 20 the
// item can still be picked up, just beyond it no longer.
bool TouchControll::TooFarFromBasePointToListenToInput() const
{
    auto* base = _transform.Get();
    if (!base) return false;
    return engine::Vector2::Distance(ItemPlanar(GetTransform()->Position()), ItemPlanar(base->Position())) >
           _maxInteractableDistanceFromBasePos;
}

void TouchControll::SetImageToSprite(const std::shared_ptr<engine::Sprite>& sprite)
{
    if (auto* image = GetComponent<engine::Image>(); image && sprite) image->SetSprite(sprite);
}

void TouchControll::Update()
{
    const bool tooFar = TooFarFromBasePointToListenToInput();
    if (!_listenToDrag && !tooFar && _usingSecondSprite) SetImageToSprite(_imageStart);
    // An item coming back near its base point is usable again.
    if (!tooFar && !_listenToInput) _listenToInput = true;
}

void TouchControll::OnPointerDown(engine::PointerEventData& eventData)
{
    // Input is closed between a release and the return, so a press on an item flying home from
    // afar does nothing.
    if (!IsActiveAndEnabled() || !_listenToInput) return;
    // Only dragging depends on the distance. A press too far out still changes the look, plays the
    // sound and pauses the hints.
    if (!TooFarFromBasePointToListenToInput()) {
        _listenToDrag = true;
        // Keeps the grabbed spot under the finger. An item at (100, 50) pressed at (110, 45) gets
        // the offset (-10, 5), so a pointer at (200, 80) puts it at (190, 85).
        _offset = ItemPlanar(GetTransform()->Position()) - eventData.position;
    }
    if (_image) {
        SetImageToSprite(_image);
        _usingSecondSprite = true;
    }
    ScaleAsSelected();
    GetTransform()->SetAsLastSibling();
    if (auto* sound = GetComponent<SoundControllerMission>()) sound->Play(0);
    WithItemHints([](HintsManager& h) { h.ResetHintTimerAndPause(); });
}

void TouchControll::OnDrag(engine::PointerEventData& eventData)
{
    if (!IsActiveAndEnabled() || !_listenToInput || !_listenToDrag) return;
    // Update reopens input as soon as the item is near its base, so the return tween may still be
    // running and would pull against the finger.
    _moveToPositionTween.Kill();
    const auto at = eventData.position + _offset;
    GetTransform()->SetPosition({at.x, at.y, 0});
    // Acceptance needs no release: the first drag event that finds the flag set is enough. Input
    // is closed and the item disabled, so the later OnPointerUp cannot send it home.
    if (_touchingMyCheckCollider) {
        _listenToInput = false;
        Right();
    }
}

void TouchControll::OnPointerUp(engine::PointerEventData&)
{
    if (!IsActiveAndEnabled() || !_listenToInput) return;
    // Input opens again when Update finds the item near its base, or at the latest when the return
    // tween ends.
    _listenToInput = false;
    _listenToDrag = false;
    WithItemHints([](HintsManager& h) { h.UnpauseHintTimer(); });
    if (_touchingOthersCheckCollider) {
        // Stays where it was dropped; the scene's shake sends it back.
        OnFall.Invoke();
        // Leaving here also keeps the selected scale; AfterShake restores the scale and the place.
        return;
    }
    ScaleAsNotSelected();
    ReturnToStartingPosition();
}

void TouchControll::OnTriggerEnter2D(engine::Collider2D* other)
{
    if (!other) return;
    // The flags are independent and both may be set at once. A drag event looks only at the item's
    // own collider, a release only at the other one.
    if (other == _myCheckCollider.Get()) _touchingMyCheckCollider = true;
    if (other == _othersCheckCollider.Get()) _touchingOthersCheckCollider = true;
}

void TouchControll::OnTriggerExit2D(engine::Collider2D* other)
{
    if (!other) return;
    if (other == _myCheckCollider.Get()) _touchingMyCheckCollider = false;
    if (other == _othersCheckCollider.Get()) _touchingOthersCheckCollider = false;
}

void TouchControll::Right()
{
    WithItemHints([](HintsManager& h) {
        h.HideHintBeingShown(nullptr);
        h.ResetHintTimer();
    });
    // Listeners run while the item is still enabled; it goes out of play after them.
    OnRight.Invoke();
    SetEnabled(false);
}

void TouchControll::Fall() { OnFall.Invoke(); }

void TouchControll::AfterShake(bool)
{
    ReturnToStartingPosition();
    ScaleAsNotSelected();
}

void TouchControll::ScaleAsSelected()
{
    _scaleSelectedSequence = engine::Tweens::Sequence();
    _scaleSelectedSequence.Append(engine::DOScale(GetTransform(), _scale, 0.1f));
}

void TouchControll::ScaleAsNotSelected()
{
    _scaleSelectedSequence = engine::Tweens::Sequence();
    _scaleSelectedSequence.Append(engine::DOScale(GetTransform(), _scaleStart, 0.1f));
}

void TouchControll::ReturnToStartingPosition()
{
    _moveToPositionTween.Kill();
    auto* base = _transform.Get();
    // With nowhere to fly there is no tween whose end could reopen input, so it is reopened at
    // once.
    if (!base) {
        _listenToInput = true;
        return;
    }
    engine::Ref<TouchControll> self = this;
    _moveToPositionTween = engine::DOMove(GetTransform(), base->Position(), 0.5f).SetEase(engine::Ease::OutBack).OnComplete([self] {
        auto* item = self.Get();
        if (!item) return;
        item->_listenToInput = true;
        // Undoes the SetAsLastSibling of the press, but only on arrival, so the item keeps its
        // place among its siblings during the flight.
        item->GetTransform()->SetAsFirstSibling();
        item->SetImageToSprite(item->_imageStart);
    });
}

// --- ReachControll ---

void ReachControll::Start()
{
    _standartHeight = GetTransform()->LocalScale().y;
    _scaleStart = GetTransform()->LocalScale();
    // A short list leaves the item without that part: it still plays, with a line for the content.
    if (_colliders.size() < 2)
        engine::Log::Warning("Controll: " + GetSceneObject()->Name() + " has fewer than two colliders; the press changes none");
    else if (auto* col = _colliders[1].Get())
        col->GetSceneObject()->SetActive(false);
    if (_sceneObjects.size() < 2)
        engine::Log::Warning("Controll: " + GetSceneObject()->Name() + " has fewer than two looks; its look stays");
    if (!Target()) engine::Log::Warning("Controll: " + GetSceneObject()->Name() + " has no target; it only follows the finger");
}

DestroyItem* ReachControll::GetDestroyItem() const { return GetComponent<DestroyItem>(); }

// The target comes from the DestroyItem on the same object. Without one, OnDrag just follows the
// finger and the item is never accepted.
engine::Transform* ReachControll::Target() const
{
    auto* put = GetDestroyItem();
    return put ? put->EndTransform() : nullptr;
}

void ReachControll::SetFlight(FadeInFlight* flight) { flightAnimation = flight; }

void ReachControll::ShowLook(int look)
{
    if (_sceneObjects.size() < 2) return;
    // The looks exclude each other; a value other than 0 or 1 would hide both.
    if (auto* shelf = _sceneObjects[0].Get()) shelf->SetActive(look == 0);
    if (auto* dragged = _sceneObjects[1].Get()) dragged->SetActive(look == 1);
}

void ReachControll::OnPointerDown(engine::PointerEventData& eventData)
{
    if (!IsActiveAndEnabled()) return;
    // A press stops the hint, and it is armed again only when a flight home has ended.
    if (auto* flight = flightAnimation.Get()) flight->StopHint();
    _drag = true;
    if (_colliders.size() > 1)
        if (auto* col = _colliders[1].Get()) col->GetSceneObject()->SetActive(true);
    _tap = true;
    GetTransform()->SetSiblingIndex(_layer);
    // The sign is the reverse of TouchControll's offset: pointer minus item, so OnDrag subtracts
    // it.
    offset = eventData.position - ItemPlanar(GetTransform()->Position());
    auto* target = Target();
    startDistance = target ? engine::Vector2::Distance(ItemPlanar(GetTransform()->Position()), ItemPlanar(target->Position())) : 0.0f;
    // Has to come before DownAnim, which takes the current scale as its starting point.
    if (_useFixScale) GetTransform()->SetLocalScale({GetTransform()->LocalScale().x, _fixScale, 0});
    if (_tapUp) engine::DOScale(GetTransform(), _scale, 0.1f);
    else DownAnim();
    if (auto* sound = GetComponent<SoundControllerMission>()) sound->Play(0);
}

void ReachControll::DownAnim()
{
    auto* t = GetTransform();
    auto sequence = engine::Tweens::Sequence();
    sequence.Append(engine::DOScale(t, t->LocalScale() * 1.05f, 0.05f));
    sequence.Insert(0.1f, engine::DOScale(t, _scale, 0.1f));
}

void ReachControll::OnBeginDrag(engine::PointerEventData&)
{
    if (!IsActiveAndEnabled()) return;
    engine::DOScale(GetTransform(), _scale, 0.1f);
    ShowLook(1);
}

void ReachControll::OnDrag(engine::PointerEventData& eventData)
{
    if (!IsActiveAndEnabled() || !_drag) return;
    // The end of an earlier flight home shows the shelf look, possibly after a new drag has begun;
    // this brings the dragged look back.
    if (_sceneObjects.size() >= 2 && _sceneObjects[0] && _sceneObjects[0]->ActiveSelf()) ShowLook(1);
    auto* target = Target();
    if (!target) {
        const auto at = eventData.position - offset;
        GetTransform()->SetPosition({at.x, at.y, 0});
        return;
    }
    // Pressed right at its target, it goes there at the first move.
    const float distance = engine::Vector2::Distance(ItemPlanar(GetTransform()->Position()), ItemPlanar(target->Position()));
    // With a start distance of 400, a distance of 60 gives 0.15 and the item keeps following; 40
    // gives 0.1 and it flies. The distance is taken before this event's move, so the flight starts
    // one drag event after the item came near. A start distance of 0 skips the division.
    const float ratio = startDistance != 0 ? std::clamp(distance / startDistance, 0.0f, 1.0f) : 0.0f;
    if (startDistance != 0 && ratio > 0.1f) {
        const auto at = eventData.position - offset;
        GetTransform()->SetPosition({at.x, at.y, 0});
        return;
    }
    // Clearing the flag ends the following and also makes OnPointerUp return before its flight
    // home, which would compete with this one.
    _drag = false;
    StartRoutine(BackToMain(target->Position(), 0.2f));
}

engine::Routine ReachControll::BackToMain(engine::Vector3 position, float duration)
{
    if (auto* put = GetDestroyItem()) put->flightAnimation = flightAnimation.Get();
    engine::Ref<ReachControll> self = this;
    engine::DOMove(GetTransform(), position, duration).OnComplete([self] {
        if (auto* item = self.Get()) item->Right();
    });
    // Acceptance hangs on the end of the move, not on this wait: with a duration of 0.2, Right
    // runs about 0.4 s before the routine ends.
    co_await engine::WaitForSeconds{0.6f};
}

void ReachControll::Right()
{
    OnRight.Invoke();
    SetEnabled(false);
}

void ReachControll::OnPointerUp(engine::PointerEventData&)
{
    if (!IsActiveAndEnabled()) return;
    _tap = false;
    GetTransform()->SetAsFirstSibling();
    // The flag is already clear when the item is on its way to the target. OnEndDrag clears it
    // too, so the flight home relies on OnPointerUp arriving before OnEndDrag.
    if (!_drag) return;
    // Let go short of its target: home, in its shelf look, and the hint armed again.
    engine::DOScale(GetTransform(), _scaleStart, 0.5f);
    // Without a base point the item only shrinks back where it is, and neither the shelf look nor
    // the hint returns.
    if (auto* base = _transform.Get()) {
        engine::Ref<ReachControll> self = this;
        engine::DOMove(GetTransform(), base->Position(), 0.5f).OnComplete([self] {
            auto* item = self.Get();
            if (!item) return;
            item->ShowLook(0);
            if (auto* flight = item->flightAnimation.Get()) flight->InitHint();
        });
    }
    _drag = false;
}

} // namespace GameContents::DressUpBase
