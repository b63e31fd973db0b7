#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Sprite;
class Transform;
} // namespace engine

namespace GameContents::CorvaneCompany_tap_80b5353f {

// One letter of a word: its picture, its place in the word (from 0) and its sound.
struct Letter {
    std::shared_ptr<engine::Sprite> sprite;
    int id = 0;
    engine::AudioClipPtr clip;

    template <class V>
    void Fields(V& v)
    {
        v("sprite", sprite)("id", id)("clip", clip);
    }
};

struct Word {
    engine::AudioClipPtr clip;
    std::vector<Letter> leters;

    template <class V>
    void Fields(V& v)
    {
        v("clip", clip)("leters", leters);
    }
};

// The strip of the word's letters: faint until each is tapped, sliding in and out.
class Round : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Image>> images;
    engine::Ref<engine::Transform> startTransform;
    engine::Ref<engine::Transform> EndTransform;

    const char* TypeName() const override { return "Round"; }
    template <class V>
    void Fields(V& v)
    {
        v("startTransform", startTransform)("EndTransform", EndTransform);
    }

    const std::vector<engine::Ref<engine::Image>>& Images() const { return images; }
    void SetWord(const Word& word);
    void Show(std::function<void()> callback);
    void Hide(std::function<void()> callback);

protected:
    void Awake() override;

private:
    void MoveTo(engine::Transform* target, std::function<void()> callback);
};

// One letter button: a tap tells the controller its letter's place in the word.
class ButtonLetter : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    int id = 0;
    bool isClicked = false;
    Letter letter;
    engine::Vector3 rotateOffset{0, 0, 15};
    engine::Ref<engine::Image> letterImage;
    engine::Event<int> OnClickLetter;

    const char* TypeName() const override { return "ButtonLetter"; }
    template <class V>
    void Fields(V& v)
    {
        v("rotateOffset", rotateOffset)("letterImage", letterImage);
    }

    const Letter& GetLetter() const { return letter; }
    int ID() const { return id; }

    void SetLetter(const Letter& value);
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void Right();
    void Wrong();
    void Show();
    void Hide();

private:
    void PlayOwnSound();
};

// The row of letter buttons, dealt in a shuffled order that never starts with the word's first
// three letters in place.
class TabButtons : public engine::Behaviour {
public:
    std::vector<Letter> leters;
    Word currentWord;
    std::vector<engine::Ref<ButtonLetter>> buttonLetters;

    const char* TypeName() const override { return "TabButtons"; }
    template <class V>
    void Fields(V& v)
    {
        v("buttonLetters", buttonLetters);
    }

    const std::vector<engine::Ref<ButtonLetter>>& ButtonLetters() const { return buttonLetters; }
    void SetWord(const Word& word);
    // True while the first three buttons hold the word's first three letters in order.
    bool ChekWord() const;
    engine::Routine Show();
    engine::Routine Hide();
};

} // namespace GameContents::CorvaneCompany_tap_80b5353f
