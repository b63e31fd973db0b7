/*
 * Shows one word twice: as a strip of pictures in the word's order and as a row of buttons in a
 * shuffled order. SetWord on the strip and on the row loads the pictures, and Show and Hide then
 * animate them in and out. A button reports a tap by its letter's id, which stays tied to the
 * place in the word however the row is shuffled; the listener answers through Right or Wrong.
 */
#include "GameContents/games/tap/CorvaneCompany_tap_80b5353f/Words.h"

#include "GameContents/kits/counting_kit/TapAnswers.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace GameContents::CorvaneCompany_tap_80b5353f {

// The strip's letter places follow the order of its child objects, so reordering them in the scene
// reorders the word. Children without an Image are passed over.
void Round::Awake()
{
    images.clear();
    auto* t = GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i)
        if (auto* image = t->GetChild(i)->GetSceneObject()->GetComponent<engine::Image>()) images.emplace_back(image);
    if (auto* start = startTransform.Get()) t->SetPosition(start->Position());
}

void Round::SetWord(const Word& word)
{
    for (size_t i = 0; i < images.size() && i < word.leters.size(); ++i) {
        if (auto* image = images[i].Get()) {
            image->SetSprite(word.leters[i].sprite);
            image->SetNativeSize();
        }
    }
}

// Alpha goes back to half for each word, since the strip's images are reused and the last word
// left them lit.
void Round::Show(std::function<void()> callback)
{
    for (auto& image : images) {
        if (!image) continue;
        auto colour = image->Color();
        colour.a = 0.5f;
        image->SetColor(colour);
    }
    MoveTo(EndTransform.Get(), std::move(callback));
}

void Round::Hide(std::function<void()> callback) { MoveTo(startTransform.Get(), std::move(callback)); }

// With no target the callback runs at once, so what waits for the slide, such as the buttons'
// entry, still happens.
void Round::MoveTo(engine::Transform* target, std::function<void()> callback)
{
    if (!target) {
        if (callback) callback();
        return;
    }
    auto tween = engine::DOMove(GetTransform(), target->Position(), 1.0f).SetLink(GetSceneObject());
    if (callback) tween.OnComplete(std::move(callback));
}

void ButtonLetter::SetLetter(const Letter& value)
{
    isClicked = false;
    letter = value;
    if (auto* image = letterImage.Get()) {
        // Tweens aimed at the image go first, as one still fading it would overwrite the alpha set
        // here.
        engine::Tweens::KillTarget(image);
        auto colour = image->Color();
        colour.a = 1;
        image->SetColor(colour);
        image->SetSprite(value.sprite);
        image->SetNativeSize();
    }
    id = value.id;
}

// The flag is set before the event is raised, so a listener that answers with Wrong can have it
// cleared again. Right leaves it set, which keeps a used letter dead until SetLetter deals a new
// one.
void ButtonLetter::OnPointerClick(engine::PointerEventData&)
{
    if (isClicked) return;
    isClicked = true;
    OnClickLetter.Raise(id);
}

void ButtonLetter::Right()
{
    auto* image = letterImage.Get();
    if (!image) return;
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::DOScale(image->GetTransform(), 1.2f, 0.1f))
        .Append(engine::DOScale(image->GetTransform(), 1.0f, 0.1f))
        // Dimmed as used, but still a letter a child reads on its key.
        .Append(engine::DOFade(letterImage, 0.8f, 0.1f));
    sequence.SetLink(GetSceneObject());
}

void ButtonLetter::Wrong()
{
    auto* image = letterImage.Get();
    CountingKit::WrongWiggle(image ? image->GetTransform() : nullptr, rotateOffset, GetSceneObject(),
                             [this] { isClicked = false; });
}

void ButtonLetter::PlayOwnSound()
{
    if (auto* source = GetSceneObject()->GetComponent<engine::AudioSource>()) {
        source->Stop();
        source->Play();
    }
}

void ButtonLetter::Show()
{
    PlayOwnSound();
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::DOScale(GetTransform(), 1.2f, 0.3f)).Append(engine::DOScale(GetTransform(), 1.0f, 0.1f));
    sequence.SetLink(GetSceneObject());
}

void ButtonLetter::Hide()
{
    PlayOwnSound();
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::DOScale(GetTransform(), 1.2f, 0.1f)).Append(engine::DOScale(GetTransform(), 0.0f, 0.3f));
    sequence.SetLink(GetSceneObject());
}

// The row starts in the word's order, so a word of three letters or more is shuffled at least
// once. The test looks at the first three places: with four letters 0 1 3 2 is accepted, while 0 1
// 2 3 is shuffled again.
void TabButtons::SetWord(const Word& word)
{
    leters = word.leters;
    currentWord = word;
    const int count = int(word.leters.size());
    // A word of fewer than three letters cannot be kept out of order this way; the controller
    // deals none.
    while (count >= 3 && ChekWord()) {
        for (int i = 0; i < count; ++i) {
            const int j = engine::Random::Range(0, count);
            std::swap(leters[size_t(i)], leters[size_t(j)]);
        }
    }
    for (size_t i = 0; i < buttonLetters.size() && i < leters.size(); ++i)
        if (auto* button = buttonLetters[i].Get()) button->SetLetter(leters[i]);
}

bool TabButtons::ChekWord() const
{
    // The letters are told apart by their places in the word: every letter's id is its place.
    if (leters.size() < 3 || currentWord.leters.size() < 3) return false;
    for (size_t i = 0; i < 3; ++i)
        if (leters[i].id != currentWord.leters[i].id) return false;
    return true;
}

// Each button's pop lasts 0.4 seconds, so one settles as the next begins. The wait follows the
// last button and empty entries too: five entries take two seconds.
engine::Routine TabButtons::Show()
{
    for (auto& button : buttonLetters) {
        if (button) button->Show();
        co_await engine::WaitForSeconds{0.4f};
    }
}

engine::Routine TabButtons::Hide()
{
    for (auto& button : buttonLetters) {
        if (button) button->Hide();
        co_await engine::WaitForSeconds{0.4f};
    }
}

} // namespace GameContents::CorvaneCompany_tap_80b5353f
