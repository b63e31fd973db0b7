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

#include <memory>
#include <vector>

namespace engine {
class Sprite;
class Transform;
} // namespace engine

namespace GameContents::CorvaneCompany_tap_10e8568c {

// A picture of the pool; two cards show the same picture when their items share the ID.
struct Item {
    int ID = 0;
    std::shared_ptr<engine::Sprite> sprite;

    template <class V>
    void Fields(V& v)
    {
        v("ID", ID)("sprite", sprite);
    }
};

// One picture card, on the shelf or below it as an answer: it turns face down and up, rises to
// its target point and back, and tells its listener when it is clicked.
class Card : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    Item currentItem;
    engine::Vector2 startPosition;
    engine::Vector3 startScale{1, 1, 1};
    engine::Vector3 rotateOffset{0, 0, 15};
    engine::Ref<engine::Transform> targetPosition;
    engine::Ref<engine::Image> itemImage;
    std::shared_ptr<engine::Sprite> backSprite;
    engine::Event<Card*> OnClick;

    const char* TypeName() const override { return "Card"; }
    template <class V>
    void Fields(V& v)
    {
        v("rotateOffset", rotateOffset)("targetPosition", targetPosition)("itemImage", itemImage)("backSprite", backSprite);
    }

    engine::Transform* TargetPosition() const { return targetPosition.Get(); }
    const Item& CurrentItem() const { return currentItem; }
    bool FaceDown() const { return _faceDown; }

    void SetItem(const Item& item);
    void MoveToTargetPosition();
    void MoveToStartPosition();
    void TurnBack();
    void TurnFront();
    void Right();
    void Wrong();
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    void Turn(bool toBack);
    bool _faceDown = false;
};

// The three answer cards below the shelf.
class CardController : public engine::Behaviour {
public:
    std::vector<engine::Ref<Card>> cards;

    const char* TypeName() const override { return "CardController"; }
    template <class V>
    void Fields(V& v)
    {
        v("cards", cards);
    }

    const std::vector<engine::Ref<Card>>& Cards() const { return cards; }
    // The items in a random order onto the cards (the given list ends empty).
    void SetItems(std::vector<Item>& items);
    engine::Routine ShowCards();
    engine::Routine HideCards();
};

// Every sound of the game through the one source on its object: each cuts the one before.
class AudioController : public engine::Behaviour {
public:
    const char* TypeName() const override { return "AudioController"; }
    template <class V>
    void Fields(V&)
    {
    }
    void PlaySound(const engine::AudioClipPtr& clip);
};

} // namespace GameContents::CorvaneCompany_tap_10e8568c
