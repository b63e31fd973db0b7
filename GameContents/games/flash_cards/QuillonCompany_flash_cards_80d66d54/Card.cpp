/*
 * Passes a card's flip events to the shared FlipTwoController and its taps to CardGame, and plays
 * the vanishing of a found card. Singletons and settings are looked up with a null check, so a
 * card without them does less instead of failing.
 */
#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_80d66d54/Card.h"

#include "GameContents/games/flash_cards/QuillonCompany_flash_cards_80d66d54/CardGame.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace GameContents::QuillonCompany_flash_cards_80d66d54 {

using LessonTemplate::FlipTwoController;

void Card::Start()
{
    // Se is not in Fields, so an instantiated copy also gets its settings here.
    if (auto* settings = Settings::Inst()) Se = settings->CardSettings;
}

void Card::StartedFlipOnFront()
{
    if (auto* flips = FlipTwoController::Inst()) flips->StartFlipFront(this);
}

void Card::StartedFlipOnBack()
{
    if (auto* flips = FlipTwoController::Inst()) flips->StartFlipBack(this);
}

void Card::BeenFlippedOnBack()
{
    if (auto* flips = FlipTwoController::Inst()) flips->Flipped(this);
}

void Card::BeenFlippedOnFront()
{
    if (auto* flips = FlipTwoController::Inst()) flips->Flipped(this);
    // A face-up card cannot be turned back by a tap.
    if (auto* flipper = MyFlipper.Get()) flipper->SetInteractable(false);
}

void Card::FlipTapped()
{
    if (auto* game = CardGame::Inst()) game->AskHintTimerReset();
}

void Card::ShowAsCorrect(std::function<void()> callback)
{
    auto* t = GetTransform();
    if (Se && Se->_psPref)
        if (auto* burst = Se->_psPref->Instantiate()) {
            burst->GetTransform()->SetPosition(t->Position());
            burst->SetActive(true);
        }
    const float perc = Se ? Se->_zoomPerc : 1.0f;
    const float in = Se ? Se->_zoomInTime : 0.0f;
    const float out = Se ? Se->_zoomOutTime : 0.0f;
    engine::Ref<engine::SceneObject> self = GetSceneObject();
    auto sequence = engine::Tweens::Sequence();
    // The target scale is worked out now: a card at scale 1 with _zoomPerc 1.2 grows to 1.2 and
    // then shrinks to 0. Without settings it does not grow and both times are 0.
    sequence.Append(engine::DOScale(t, t->LocalScale() * perc, in));
    sequence.Append(engine::DOScale(t, 0.0f, out));
    // self is a Ref because the object may be gone when the tweens end. The callback runs before
    // the card is deactivated, so it still finds the card active.
    sequence.AppendCallback([self, callback] {
        if (callback) callback();
        if (auto* o = self.Get()) o->SetActive(false);
    });
    if (Se) sequence.SetEase(Se->_zoomEase);
}

void CardTemplate::SetMeEditor()
{
    auto put = [](const engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite) {
        if (!image) return;
        // The sprite goes in first because the native size is taken from it.
        image->SetSprite(sprite);
        image->SetNativeSize();
    };
    put(_frontImg, _front);
    put(_backImg, _back);
    put(_iconImg, _icon);
}

} // namespace GameContents::QuillonCompany_flash_cards_80d66d54
