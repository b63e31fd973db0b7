/*
 * Runs the picture cards, deals the answers and plays the sounds. A dealt card takes its picture
 * and remembers its scale; a turn squeezes it shut, swaps the sprite and opens it again, while
 * moves run between the height noted at Start and the target point. A click only reports the card
 * to its listeners, who choose between Right and Wrong. The answer cards are dealt at random and
 * rise or sink one after another.
 */
#include "GameContents/games/tap/CorvaneCompany_tap_10e8568c/Cards.h"

#include "GameContents/kits/counting_kit/TapAnswers.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::CorvaneCompany_tap_10e8568c {

void Card::Start()
{
    if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform())) startPosition = rect->AnchoredPosition();
}

void Card::SetItem(const Item& item)
{
    if (auto* image = itemImage.Get()) image->SetSprite(item.sprite);
    // Later turns open the card to this width, so it has to be dealt while no turn is squeezing
    // it.
    startScale = GetTransform()->LocalScale();
    currentItem = item;
    _faceDown = false;
}

void Card::MoveToTargetPosition()
{
    if (auto* target = targetPosition.Get())
        engine::DOMoveY(GetTransform(), target->Position().y, 0.5f).SetLink(GetSceneObject());
}

void Card::MoveToStartPosition()
{
    if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform()))
        engine::DOAnchorPosY(rect, startPosition.y, 0.5f).SetLink(GetSceneObject());
}

void Card::TurnBack() { Turn(true); }
void Card::TurnFront() { Turn(false); }

void Card::Turn(bool toBack)
{
    _faceDown = toBack;
    auto* t = GetTransform();
    const float width = startScale.x;
    // Two halves of 0.2 s: the sprite changes while the width is 0, so the swap is not seen.
    // _faceDown has already changed by then, 0.2 s ahead of the picture.
    engine::DOScaleX(t, 0, 0.2f).SetLink(GetSceneObject()).OnComplete([this, toBack, t, width] {
        if (auto* image = itemImage.Get()) {
            image->SetSprite(toBack ? backSprite : currentItem.sprite);
            image->SetNativeSize();
        }
        engine::DOScaleX(t, width, 0.2f).SetLink(GetSceneObject());
    });
}

void Card::Right()
{
    auto* image = itemImage.Get();
    if (!image) return;
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::DOScale(image->GetTransform(), 1.2f, 0.1f)).Append(engine::DOScale(image->GetTransform(), 1.0f, 0.1f));
    sequence.SetLink(GetSceneObject());
}

void Card::Wrong()
{
    if (auto* image = itemImage.Get()) CountingKit::WrongWiggle(image->GetTransform(), rotateOffset, GetSceneObject());
}

void Card::OnPointerClick(engine::PointerEventData&)
{
    if (OnClick.Count() > 0) OnClick.Raise(this);
}

void CardController::SetItems(std::vector<Item>& items)
{
    std::vector<Item> shuffled;
    while (!items.empty()) {
        // Draws without replacement: the upper bound is exclusive, and an erased item cannot come
        // up twice.
        const int index = engine::Random::Range(0, int(items.size()));
        shuffled.push_back(items[size_t(index)]);
        items.erase(items.begin() + index);
    }
    for (size_t i = 0; i < cards.size() && i < shuffled.size(); ++i)
        if (auto* card = cards[i].Get()) card->SetItem(shuffled[i]);
}

engine::Routine CardController::ShowCards()
{
    for (auto& card : cards) {
        if (card) card->MoveToTargetPosition();
        // A missing card costs the wait too. With three cards the moves begin at 0, 0.1 and 0.2 s,
        // and the routine ends at 0.3 s, before the last 0.5 s move does.
        co_await engine::WaitForSeconds{0.1f};
    }
}

engine::Routine CardController::HideCards()
{
    for (auto& card : cards) {
        if (card) card->MoveToStartPosition();
        co_await engine::WaitForSeconds{0.1f};
    }
}

void AudioController::PlaySound(const engine::AudioClipPtr& clip)
{
    auto* source = GetSceneObject()->GetComponent<engine::AudioSource>();
    if (!source) return;
    // An empty clip still cuts the sound that is playing and leaves silence.
    if (source->IsPlaying()) source->Stop();
    source->SetClip(clip);
    if (clip) source->Play();
}

} // namespace GameContents::CorvaneCompany_tap_10e8568c
