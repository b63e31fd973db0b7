/*
 * Carries one dragged item from press to its verdict, and plays the shake that follows a wrong
 * drop. Two flags steer it: _tap holds off both the drop test and the return home, and _check
 * holds off the return while a collider is touched. A press sets _tap and a release clears it,
 * after which either OnTriggerStay2D judges the drop or Update sends the item home. Right and Fall
 * tell their listeners and lock input; Wrong ends in Back, which clears both flags.
 */
#include "GameContents/kits/dress_up_base/Controll.h"

#include "GameContents/kits/dress_up_base/CursorHit.h"
#include "GameContents/kits/dress_up_base/Mission.h"
#include "GameContents/kits/dress_up_base/Persons.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::DressUpBase {

using LessonTemplate::HintsManager;

namespace {
engine::Vector2 Planar(engine::Vector3 v) { return {v.x, v.y}; }
void LockInput(bool locked)
{
    if (auto* mission = SorvikEndMission::Inst()) mission->ToggleGraphicRaycaster(!locked);
}
} // namespace

void Controll::Awake()
{
    // Zero scale keeps the item unseen until something scales it up.
    GetTransform()->SetLocalScale({0, 0, 0});
    if (auto* spot = _transform.Get()) GetTransform()->SetPosition(spot->Position());
}

void Controll::Start()
{
    _standartHeight = 1;
    if (auto* image = GetComponent<engine::Image>()) _imageStart = image->GetSprite();
}

void Controll::ShowSprite(const std::shared_ptr<engine::Sprite>& sprite)
{
    auto* image = GetComponent<engine::Image>();
    if (!image || !sprite) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
}

void Controll::OnPointerDown(engine::PointerEventData& eventData)
{
    if (!IsActiveAndEnabled()) return;
    if (auto* hints = HintsManager::Inst()) hints->ResetHintTimerAndPause();
    _tap = true;
    GetTransform()->SetAsLastSibling();
    if (auto* cursor = cursorHit.Get()) cursor->Timer = 0;
    const auto at = Planar(GetTransform()->Position());
    // World and pointer positions are subtracted directly, so both must share one unit. An item at
    // (100, 100) pressed at (90, 95) gives (10, 5), and a pointer at (200, 150) then puts it at
    // (210, 155).
    _dragOffset = at - eventData.position;
    _selectScaleTween.Kill();
    _selectScaleTween = engine::DOScale(GetTransform(), engine::Vector3{1, 1, 1} * _fitToPersonScaleMult, 0.1f);
    if (_image) ShowSprite(_image);
    if (!_tapUp) DownAnim();
    if (auto* sound = GetComponent<SoundControllerMission>()) sound->Play(0);
}

void Controll::DownAnim()
{
    engine::Log::Info("Down anim");
    auto* t = GetTransform();
    const auto now = t->LocalScale();
    auto sequence = engine::Tweens::Sequence();
    sequence.Append(engine::DOScale(t, now * 1.05f, 0.1f));
    sequence.Insert(0.1f, engine::DOScale(t, _scaleStart, 0.1f));
    sequence.OnComplete([] { LockInput(false); });
}

void Controll::OnDrag(engine::PointerEventData& eventData)
{
    if (!IsActiveAndEnabled()) return;
    if (!_stopDrag) {
        const auto goal = eventData.position + _dragOffset;
        const float distance = engine::Vector2::Distance(Planar(GetTransform()->Position()), eventData.position);
        // The slower catch-up move lasts until an event finds the item within 5 units of the
        // pointer; _drag then keeps the quick one until the drag ends.
        if (distance > 5 && !_drag) {
            engine::DOMove(GetTransform(), {goal.x, goal.y, 0}, 0.1f);
        } else {
            engine::DOMove(GetTransform(), {goal.x, goal.y, 0}, 0.05f);
            _drag = true;
        }
    }
    auto* target = _collider2D.Get();
    if (!_stopDrag && target &&
        engine::Vector2::Distance(Planar(GetTransform()->Position()), Planar(target->GetTransform()->Position())) < 30) {
        // Being within 30 units of the target counts as a correct drop without a release. Right
        // disables the component, so OnPointerUp returns early and _tap stays true, which keeps
        // OnTriggerStay2D from calling Right again.
        _stopDrag = true;
        Right();
    }
}

void Controll::OnEndDrag(engine::PointerEventData&) { _drag = false; }

void Controll::OnPointerUp(engine::PointerEventData&)
{
    if (!IsActiveAndEnabled()) return;
    if (auto* hints = HintsManager::Inst()) hints->UnpauseHintTimer();
    _tap = false;
}

// Set on first contact, so that an Update coming between the release and the next physics step
// doesn't send the item home unjudged.
void Controll::OnTriggerEnter2D(engine::Collider2D*) { _check = true; }
void Controll::OnTriggerExit2D(engine::Collider2D*) { _check = false; }

void Controll::OnTriggerStay2D(engine::Collider2D* other)
{
    if (_tap || !other) return;
    if (other == _collider2D.Get()) {
        engine::Log::Info("fight");
        _check = true;
        // The contact would be reported again at later physics steps; with its collider off, the
        // item is judged right once.
        if (auto* own = GetComponent<engine::Collider2D>()) own->SetEnabled(false);
        Right();
        return;
    }
    if (!other->GetSceneObject()->CompareTag("Human")) {
        _check = false;
        Fall();
    }
}

void Controll::Update()
{
    if (_tap || _check) return;
    ReturnToShelf();
}

void Controll::ReturnToShelf()
{
    // Makes the return start once: Update skips the item from here until a release or Back clears
    // the flag.
    _tap = true;
    ShowSprite(_imageStart);
    // A new item reaches this from its first Update, and without this test it would be scaled up
    // from the zero set in Awake.
    if (_fly) {
        _selectScaleTween.Kill();
        _selectScaleTween = engine::DOScale(GetTransform(), _scaleStart, 0.1f);
    }
    if (auto* spot = _transform.Get()) engine::DOMove(GetTransform(), spot->Position(), 0.5f).SetEase(engine::Ease::OutBack);
}

void Controll::Right()
{
    OnRight.Invoke();
    SetEnabled(false);
    LockInput(true);
    if (auto* hints = HintsManager::Inst()) {
        hints->HideHintBeingShown(nullptr);
        hints->ResetHintTimerAndPause();
    }
}

void Controll::Fall()
{
    OnFall.Invoke();
    LockInput(true);
}

void Controll::ReturnToScaleForShelf()
{
    _selectScaleTween.Kill();
    _selectScaleTween = engine::DOScale(GetTransform(), _scaleStart, 0.1f);
}

// --- AnimationItem ---

void AnimationItem::Start() { _controll = GetComponent<Controll>(); }

void AnimationItem::Wrong()
{
    if (!_controll) _controll = GetComponent<Controll>();
    // Fall has cleared _check, so without this the next Update would send the item home in the
    // middle of its shake.
    if (auto* item = _controll.Get()) item->_tap = true;
    if (_start) return;
    _start = true;
    auto* t = GetTransform();
    engine::Ref<AnimationItem> self = this;
    auto sequence = engine::Tweens::Sequence();
    sequence.Append(engine::DORotate(t, _turnRight, _timeVibro));
    sequence.Append(engine::DORotate(t, _turnLeft, _timeVibro));
    sequence.Append(engine::DORotate(t, startPosition, _timeVibro));
    sequence.OnComplete([self] {
        auto* shake = self.Get();
        if (!shake) return;
        if (shake->_releasesLockAndScale) LockInput(false);
        shake->Back();
    });
    StartRoutine(ShakeGuardCrtn());
}

engine::Routine AnimationItem::ShakeGuardCrtn()
{
    // Three turns of 0.1 s end after 0.3 s, but a new shake can start only after 1.5 s. A
    // _timeVibro above 0.5 would outlast this guard.
    co_await engine::WaitForSeconds{1.5f};
    _start = false;
}

void AnimationItem::Back()
{
    auto* item = _controll.Get();
    if (!item) return;
    item->_tap = false;
    item->_check = false;
    item->AfterShake(_releasesLockAndScale);
}

void Controll::AfterShake(bool rescale)
{
    // Right disables the component, so an item already placed is not pulled back to the shelf.
    if (rescale) ReturnToScaleForShelf();
    // Sent home now, not at the next frame step: an item still resting on a wrong target would
    // otherwise fall again at the next physics step, while its shake guard still runs, and stay
    // there with input locked for good.
    if (IsActiveAndEnabled()) ReturnToShelf();
}

} // namespace GameContents::DressUpBase
