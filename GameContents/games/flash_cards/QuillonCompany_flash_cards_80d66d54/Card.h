/*
 * Holds the data side of the pairs game: the key by which cards match, the tunable settings and
 * the card component itself. A card takes part in flips through IFlippable and carries the
 * LetterType that CardGame compares. Its look when found comes from the SettingsCard that the
 * Settings singleton provides, whereas SettingsGame is given to CardGame directly. The Fields
 * templates name the members a visitor may reach; a member left out of them has to be filled at
 * run time.
 */
#pragma once
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"
#include "GameContents/kits/lesson_template/flip/CardFlip.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>

namespace GameContents::QuillonCompany_flash_cards_80d66d54 {

// The pair key of a card: two cards are a pair when their values are equal.
enum class LetterType {
    // Help is 0 and also the default of Card::_letterType, so cards whose type was never set would
    // match each other.
    Help = 0, One = 1, Two = 2, Three = 3, Is = 4, It = 5, In = 6, And = 7, The = 8, A = 9,
    Octopus = 10, Star = 11, Seal = 12, Turtle = 13, Shark = 14, SeaHorse = 15,
};

// How a found card swells and vanishes.
class SettingsCard {
public:
    // The defaults are neutral: a factor of 1 does not swell the card, and times of 0 give no
    // visible animation.
    float _zoomPerc = 1, _zoomInTime = 0, _zoomOutTime = 0;
    std::shared_ptr<engine::Prefab> _psPref;
    engine::Ease _zoomEase = engine::Ease::Unset;

    template <class V>
    void Fields(V& v)
    {
        v("_zoomPerc", _zoomPerc)("_zoomInTime", _zoomInTime)("_zoomOutTime", _zoomOutTime)("_psPref", _psPref)(
            "_zoomEase", _zoomEase);
    }
    float ZoomPerc() const { return _zoomPerc; }
    float ZoomInTime() const { return _zoomInTime; }
    float ZoomOutTime() const { return _zoomOutTime; }
    const std::shared_ptr<engine::Prefab>& PsPref() const { return _psPref; }
    engine::Ease ZoomEase() const { return _zoomEase; }
};

// The game's times.
class SettingsGame {
public:
    // In seconds. _initialEndGameDelay is a minimum, since the finish also waits for the album and
    // the end voice.
    float _incorrectShowTime = 0, _showCorrectTime = 0, _initialEndGameDelay = 0, _initialAllCardsHideTimeout = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_incorrectShowTime", _incorrectShowTime)("_showCorrectTime", _showCorrectTime)(
            "_initialEndGameDelay", _initialEndGameDelay)("_initialAllCardsHideTimeout", _initialAllCardsHideTimeout);
    }
    float IncorrectShowTime() const { return _incorrectShowTime; }
    float ShowCorrectTime() const { return _showCorrectTime; }
    float InitialEndGameDelay() const { return _initialEndGameDelay; }
    float InitialAllCardsHideTimeout() const { return _initialAllCardsHideTimeout; }
};

class SettingsSound {
public:
    template <class V>
    void Fields(V&)
    {
    }
};

// The module's settings singleton.
class Settings : public LessonTemplate::SceneSingleton<Settings> {
public:
    // Cards take this pointer in their Start, so replacing it later does not reach cards that have
    // already started.
    std::shared_ptr<SettingsCard> CardSettings;
    engine::Ref<engine::SceneObject> dummyObjectForNothing;

    template <class V>
    void Fields(V& v)
    {
        v("CardSettings", CardSettings)("dummyObjectForNothing", dummyObjectForNothing);
    }
};

// One card of the pairs game.
class Card : public engine::Behaviour, public LessonTemplate::IFlippable {
public:
    engine::Ref<LessonTemplate::CardFlipperV> MyFlipper;
    LetterType _letterType = LetterType::Help;
    // Left out of Fields and fetched in Start; null when the scene has no Settings, which
    // ShowAsCorrect allows for.
    std::shared_ptr<SettingsCard> Se;

    template <class V>
    void Fields(V& v)
    {
        v("MyFlipper", MyFlipper)("_letterType", _letterType);
    }

    LetterType GetLetterType() const { return _letterType; }
    void SetLetterTypeEditor(LetterType lt) { _letterType = lt; }

    void StartedFlipOnFront() override;
    void StartedFlipOnBack() override;
    void BeenFlippedOnFront() override;
    void BeenFlippedOnBack() override;
    void FlipTapped() override;
    // Null when no flipper is set; CardGame checks for that before use.
    LessonTemplate::IFlipper* Flipper() const override { return MyFlipper.Get(); }
    void SetFlipper(LessonTemplate::IFlipper* flipper) override
    {
        // A flipper of another class casts to null, which clears MyFlipper.
        MyFlipper = dynamic_cast<LessonTemplate::CardFlipperV*>(flipper);
    }

    // Swells, shrinks to nothing with a burst and goes; then calls back.
    void ShowAsCorrect(std::function<void()> callback);

protected:
    void Start() override;
};

// Editor-time: puts a card template's pictures on its images.
class CardTemplate : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> _front, _back, _icon;
    engine::Ref<engine::Image> _frontImg, _backImg, _iconImg;

    template <class V>
    void Fields(V& v)
    {
        v("_front", _front)("_back", _back)("_icon", _icon)("_frontImg", _frontImg)("_backImg", _backImg)("_iconImg", _iconImg);
    }
    void SetMeEditor();
};

} // namespace GameContents::QuillonCompany_flash_cards_80d66d54
