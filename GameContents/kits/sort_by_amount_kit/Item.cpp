/*
 * Carries a draggable picture through its stay in the game: it pops up at the home read in the
 * constructor, pulses when taken, then sways, flies home or goes into a box. The put-in is a chain
 * of tweens begun by PutIn and closed by MoveToHandler, which withdraws the item and then raises
 * OnMoveComplete. _isActing is set for the pop-up and the put-in, and ItemDrag refuses an acting
 * item. Pulse and sway share _sequence, so starting one ends the other.
 */
#include "GameContents/kits/sort_by_amount_kit/Item.h"

#include "GameContents/kits/sort_by_amount_kit/AmountData.h"
#include "GameContents/kits/sort_by_amount_kit/Box.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::SortByAmountKit {


// Home is where the view stands at this moment, so the view must be placed before the item is
// made.
Item::Item(engine::SceneObject* view, std::shared_ptr<engine::Sprite> picture, int type, engine::AudioClipPtr tapSound,
           ItemForm form)
    : Entity(view, kMotion), _tapSound(std::move(tapSound))
{
    _form = form;
    if (auto* t = ViewTransform()) _staticPosition = t->Position();
    Init(std::move(picture), type);
}

// No picture yet: Width and Height give 0 until an Init brings one.
Item::Item(engine::SceneObject* view, int type, engine::AudioClipPtr tapSound, ItemForm form)
    : Entity(view, kMotion), _form(form), _type(type), _tapSound(std::move(tapSound))
{
    if (auto* t = ViewTransform()) _staticPosition = t->Position();
}

// Lowers the shared flag before the teardown, so that a late skeleton callback, which checks it
// first, does nothing.
Item::~Item()
{
    *_alive = false;
    KillSequence();
}

void Item::Init(const MiniGameData& data, int type, int /*index*/) { Init(data.GetTypeSprite(type), type); }

std::string Item::Name() const
{
    auto* view = View();
    return view ? view->Name() : std::string();
}

// Type and picture are kept even without a view; only the display part is skipped then.
void Item::Init(std::shared_ptr<engine::Sprite> picture, int type)
{
    _type = type;
    _picture = std::move(picture);
    auto* view = View();
    if (!view) return;
    if (auto* image = view->GetComponent<engine::Image>()) {
        image->SetSprite(_picture);
        image->SetRaycastTarget(true);
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(view->GetTransform()); rect && _picture)
        rect->SetSizeDelta({_picture->GetRect().width, _picture->GetRect().height});
}

float Item::Width() const { return _picture ? _picture->GetRect().width : 0.0f; }
float Item::Height() const { return _picture ? _picture->GetRect().height : 0.0f; }

void Item::Appear()
{
    Deploy(_staticPosition.x, _staticPosition.y);
    _isActing = true;
    if (_form.blocks) _isBlocked = true;
    auto* t = ViewTransform();
    if (!t) return;
    t->SetLocalScale({0, 0, 0});
    const float s = _form.shownScale;
    engine::DOScale(t, engine::Vector3(s, s, 1), 0.2f).SetEase(engine::Ease::OutBack).OnComplete([this] {
        // PutIn takes the rays from a holder item only at the top of its rise; they return here,
        // once the item has popped up again.
        if (_form.inHolder)
            if (auto* image = View() ? View()->GetComponent<engine::Image>() : nullptr) image->SetRaycastTarget(true);
        StopAct();
    });
}

void Item::KillSequence()
{
    if (_sequence.IsActive()) _sequence.Kill(true);
    _sequence = {};
}

void Item::SetHolderClips(bool on)
{
    // The climb is view, layer, holder. A form without a holder must not come here, or the image
    // of some other object two levels up would be switched.
    auto* t = ViewTransform();
    auto* layer = t ? t->Parent() : nullptr;
    auto* holder = layer ? layer->Parent() : nullptr;
    if (!holder) return;
    if (auto* image = holder->GetSceneObject()->GetComponent<engine::Image>()) image->SetEnabled(on);
    if (auto* mask = holder->GetSceneObject()->GetComponent<engine::Mask>()) mask->SetEnabled(on);
}

void Item::TapHandler()
{
    // The flight home would pull against the drag, so it ends first.
    if (_moveBackTween.IsActive()) _moveBackTween.Kill();
    _moveBackTween = {};
    if (_tapSound) engine::SoundManager::PlaySound(_tapSound);
    auto* t = ViewTransform();
    if (!t) return;
    if (_form.inHolder) SetHolderClips(false);
    t->SetAsLastSibling();
    // The bare kill and the empty handle come before KillSequence, which then finds nothing active
    // and does not reach its Kill(true).
    if (_form.tapStopsMoves) {
        engine::Tweens::KillTarget(t);
        if (_sequence.IsActive()) _sequence.Kill();
        _sequence = {};
    }
    KillSequence();
    const float up = _form.pulseScale, rest = _form.shownScale;
    _sequence = engine::Sequence::Create()
                    .Append(engine::DOScale(t, engine::Vector3(up, up, 1), 0.1f).SetEase(engine::Ease::OutBack))
                    .Append(engine::DOScale(t, engine::Vector3(rest, rest, 1), 0.1f).SetEase(engine::Ease::OutBack));
}

void Item::SwayOnce(std::function<void()> endAction)
{
    auto* t = ViewTransform();
    if (!t) return;
    KillSequence();
    // By default: +4° in 0.1 s, −4° in 0.2 s, upright in 0.1 s and a 0.3 s pause, so endAction
    // comes after 0.7 s. The middle swing covers twice the angle and gets twice the time.
    const float a = _form.swayLeftFirst ? -_form.swayAngle : _form.swayAngle;
    const float quarter = _form.swayLeftFirst ? 0.15f : 0.1f;
    const engine::Ease ease = _form.swayLeftFirst ? engine::Ease::Linear : engine::Ease::InOutQuad;
    _sequence = engine::Sequence::Create()
                    .Append(engine::DOLocalRotate(t, engine::Vector3(0, 0, a), quarter).SetEase(ease))
                    .Append(engine::DOLocalRotate(t, engine::Vector3(0, 0, -a), 2 * quarter).SetEase(ease))
                    .Append(engine::DOLocalRotate(t, engine::Vector3(0, 0, 0), quarter).SetEase(ease))
                    .AppendInterval(_form.swayPause)
                    .AppendCallback([endAction = std::move(endAction)] {
                        if (endAction) endAction();
                    });
}

void Item::MoveBack()
{
    if (_moveBackTween.IsActive()) _moveBackTween.Kill();
    auto* t = ViewTransform();
    if (!t) return;
    _moveBackTween = engine::DOMove(t, _staticPosition, 0.5f).SetEase(engine::Ease::OutBack);
    // A blocking item can be picked again once it is home.
    if (_form.blocks) _moveBackTween.OnComplete([this] { _isBlocked = false; });
}

// The time is ignored, since PutIn has fixed durations of its own.
void Item::MoveTo(engine::Vector3 position, float /*time*/) { PutIn(position, nullptr, false); }

void Item::MoveTo(Box& box, float /*time*/, bool isToys, engine::Vector2 /*offset*/)
{
    auto* view = box.View();
    PutIn(box.Position(), view ? view->GetTransform() : nullptr, isToys);
}

void Item::PutIn(engine::Vector3 position, engine::Transform* box, bool isToys)
{
    auto* view = View();
    auto* t = ViewTransform();
    if (!view || !t) return;
    // Forms without a holder stop taking rays at once; holder forms do so at the top of the rise.
    if (!_form.inHolder)
        if (auto* image = view->GetComponent<engine::Image>()) image->SetRaycastTarget(false);
    _isActing = true;
    const float ratio = TapKit::MiniGameData::RATIO();
    const float s = _form.putInScale;
    engine::Ref<engine::Transform> boxRef(box);
    engine::DOScale(t, engine::Vector3(s, s, 1), 0.3f).SetEase(engine::Ease::OutCubic);
    // With a ratio of 1 and a box at y 700 the item climbs to 1100, then falls to 750 with the
    // default fallHeight.
    engine::DOMove(t, {position.x, position.y + 400 * ratio, 0}, 0.3f)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete([this, position, ratio, boxRef, isToys] {
            auto* self = ViewTransform();
            if (!self) return;
            if (_form.inHolder) {
                if (auto* image = View()->GetComponent<engine::Image>()) image->SetRaycastTarget(false);
                // Must come before the reparenting: SetHolderClips climbs from the item's current
                // parent and would otherwise start from the box.
                SetHolderClips(true);
            }
            if (isToys && boxRef) {
                // Inside the box object, between its back and the rest of it.
                _parent = self->Parent();
                self->SetParent(boxRef.Get(), true);
                self->SetSiblingIndex(1);
            } else if (auto* layer = self->Parent()) {
                // One step back in the drawing order: the falling item goes behind the boxes.
                layer->SetSiblingIndex(std::max(0, layer->GetSiblingIndex() - 1));
            }
            if (_form.fallScale > 0) {
                const float f = _form.fallScale;
                engine::DOScale(self, engine::Vector3(f, f, 1), 0.25f).SetEase(engine::Ease::Linear);
            }
            engine::DOMove(self, {position.x, position.y + _form.fallHeight * ratio, 0}, 0.3f)
                .SetEase(engine::Ease::InCubic)
                .OnComplete([this] { MoveToHandler(nullptr); });
        });
}

void Item::MoveToHandler(std::function<void()> endAction)
{
    _isActing = false;
    if (auto* t = ViewTransform()) {
        // Undoes what PutIn did to the order: an item taken into a box goes back to its layer;
        // otherwise the layer steps forward again, for example from 3 to 2 in PutIn and from 2 to
        // 3 here.
        if (auto* layer = _parent.Get()) t->SetParent(layer, true);
        else if (auto* own = t->Parent()) own->SetSiblingIndex(own->GetSiblingIndex() + 1);
    }
    Withdraw();
    if (endAction) endAction();
    // Listeners come last, when the item is no longer acting and has been withdrawn.
    OnMoveComplete.Raise(this);
}

void Item::Withdraw()
{
    if (auto* t = ViewTransform()) engine::Tweens::KillTarget(t);
    Entity::Withdraw();
}

void Item::Destroy()
{
    _tapSound.reset();
    _parent = nullptr;
    KillSequence();
    Entity::Destroy();
}

} // namespace GameContents::SortByAmountKit
