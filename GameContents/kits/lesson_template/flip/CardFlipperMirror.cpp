/*
 * Turns a card over by tweening its x scale through zero, with Turn doing the work for both sides
 * and for a press. The recorded side changes as soon as a turn begins, so IsOnFront reports the
 * side being turned to, not the one still visible. A turn switches interaction off and leaves it
 * off, so SetInteractable(true) has to follow before a press counts again.
 */
#include "GameContents/kits/lesson_template/flip/CardFlipperMirror.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace GameContents::LessonTemplate {

void CardFlipperMirror::Start()
{
    GetTransform()->SetLocalScale(_fronShownScale);
    if (auto* button = _meAsButton.Get()) button->SetTransition(engine::Selectable::Transition::None);
}

IFlippable* CardFlipperMirror::Card() const
{
    // IFlippable is no component type, so the card is found by casting the object's components;
    // the first match wins.
    for (auto* c : GetSceneObject()->GetComponents<engine::Component>())
        if (auto* card = dynamic_cast<IFlippable*>(c)) return card;
    return nullptr;
}

void CardFlipperMirror::SetInteractable(bool isTrue)
{
    _interactable = isTrue;
    if (auto* button = _meAsButton.Get()) button->SetInteractable(isTrue);
}

void CardFlipperMirror::FlipButton()
{
    if (!_interactable || !_backIsShown) return;
    // The press is reported before Turn makes its start call.
    if (auto* card = Card()) card->FlipTapped();
    FlipOnFront({});
}

void CardFlipperMirror::FlipOnFront(FlipCallback finishCallback) { Turn(true, std::move(finishCallback)); }
void CardFlipperMirror::FlipOnBack(FlipCallback finishCallback) { Turn(false, std::move(finishCallback)); }

void CardFlipperMirror::Turn(bool toFront, FlipCallback finishCallback)
{
    _backIsShown = !toFront;
    SetInteractable(false);
    if (auto* card = Card()) {
        if (toFront) card->StartedFlipOnFront();
        else card->StartedFlipOnBack();
    }
    const engine::Vector3 end = toFront ? _fronShownScale : _backShownScale;
    auto* t = GetTransform();
    engine::Ref<CardFlipperMirror> self = this;
    auto sequence = engine::Tweens::Sequence();
    sequence.Append(engine::DOScale(t, engine::Vector3{0, end.y, end.y}, _flipTime / 2));
    // The back is switched at zero width, where the change cannot be seen.
    sequence.AppendCallback([self, toFront] {
        if (self && self->_cardBackGo) self->_cardBackGo->SetActive(!toFront);
    });
    sequence.Append(engine::DOScale(t, end, _flipTime / 2));
    sequence.AppendCallback([self, toFront, finishCallback] {
        auto* flipper = self.Get();
        // If the flipper is destroyed during the turn, neither the card nor finishCallback hears
        // of its end.
        if (!flipper) return;
        if (auto* card = flipper->Card()) {
            if (toFront) card->BeenFlippedOnFront();
            else card->BeenFlippedOnBack();
        }
        if (finishCallback) finishCallback();
    });
}

void CardFlipperMirror::FlipOnFrontInstant()
{
    // The instant forms make no calls to the card and leave interaction as it was.
    _backIsShown = false;
    if (_cardBackGo) _cardBackGo->SetActive(false);
    GetTransform()->SetLocalScale(_fronShownScale);
}

void CardFlipperMirror::FlipOnBackInstant()
{
    _backIsShown = true;
    if (_cardBackGo) _cardBackGo->SetActive(true);
    GetTransform()->SetLocalScale(_backShownScale);
}

} // namespace GameContents::LessonTemplate
