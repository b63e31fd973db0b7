#pragma once
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <vector>

namespace GameContents::LessonTemplate {

using FlipCallback = std::function<void()>;

// The flipping side of a card.
class IFlipper {
public:
    virtual ~IFlipper() = default;
    virtual void FlipOnFront(FlipCallback finishCallback) = 0;
    virtual void FlipOnBack(FlipCallback finishCallback) = 0;
    virtual void FlipOnFrontInstant() = 0;
    virtual void FlipOnBackInstant() = 0;
    virtual bool IsOnFront() const = 0;
    FlipCallback OnBeginFlipOnBack, OnBeginFlipOnFront;
    virtual engine::AudioClipPtr FlipSound() const = 0;
    virtual void SetInteractable(bool isTrue) = 0;
};

// The card as a game object; told when a flip has ended.
class IFlippable {
public:
    virtual ~IFlippable() = default;
    // A flip to that side has begun (told by flippers whose copies call the card at the start).
    virtual void StartedFlipOnFront() {}
    virtual void StartedFlipOnBack() {}
    // A press on the card was taken as a flip (the game counts it as the child's activity).
    virtual void FlipTapped() {}
    virtual void BeenFlippedOnFront() = 0;
    virtual void BeenFlippedOnBack() = 0;
    virtual IFlipper* Flipper() const = 0;
    virtual void SetFlipper(IFlipper* flipper) = 0;
};

class IFlippableComparer {
public:
    virtual ~IFlippableComparer() = default;
    virtual bool CompareTwo(IFlippable* a, IFlippable* b) = 0;
};

class FlipSettings {
public:
    engine::Ease _flipEase = engine::Ease::Unset;
    engine::AudioClipPtr _flipSound;
    float _rotateZ = 0, _rotateTime = 0, _scaleY = 0, _rotateY = 0, _scaleX = 0, _rotateX = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_flipEase", _flipEase)("_flipSound", _flipSound)("_rotateZ", _rotateZ)("_rotateTime", _rotateTime)(
            "_scaleY", _scaleY)("_rotateY", _rotateY)("_scaleX", _scaleX)("_rotateX", _rotateX);
    }
};

// The scene's flip settings by id (from 1).
class CardFlipSettings : public SceneSingleton<CardFlipSettings> {
public:
    std::vector<std::shared_ptr<FlipSettings>> _settingsList;
    // The letter games' pair of settings: every card turns by `P`; `L` is kept for the editor.
    std::shared_ptr<FlipSettings> P, L;
    template <class V>
    void Fields(V& v)
    {
        v("_settingsList", _settingsList)("P", P)("L", L);
    }
    // Null, with "Ther are no card flip settings with given id" in the log, for an unknown id.
    std::shared_ptr<FlipSettings> Get(int id) const;

protected:
    SecondInstance SecondInstanceRule() const override { return SecondInstance::StayUnregistered; }

private:
    mutable bool _faultReported = false;
};

// Turns a card between its front and back image. The base class only raises the begin event;
// cards carry CardFlipperH or CardFlipperV.
class CardFlipper : public engine::Behaviour, public IFlipper {
public:
    engine::Ref<engine::Image> _frontImg, _backImg;
    engine::Ref<engine::Transform> _myVisualTransform;
    bool _interactable = true;
    int _settingsId = 1;
    // Copies that tell the card a flip has begun (IFlippable's start calls) instead of raising
    // the begin events.
    bool _tellsCardOnFlipStart = false;
    // The pairs games' sound rule: the vertical card sounds at both flips (and tells the card of
    // its turn to the back once), the horizontal one only on its way to the front. Otherwise
    // the horizontal card sounds at both and the vertical one at none.
    bool _pairsSoundRule = false;
    // The letter games' compact copy: its settings are the scene's `P`, copied when it starts
    // and not read again, and it plays no sound of its own (its card plays the game's).
    bool _settingsFromP = false;

    template <class V>
    void Fields(V& v)
    {
        v("_frontImg", _frontImg)("_backImg", _backImg)("_myVisualTransform", _myVisualTransform)(
            "_interactable", _interactable)("_settingsId", _settingsId)("_tellsCardOnFlipStart", _tellsCardOnFlipStart)(
            "_pairsSoundRule", _pairsSoundRule)("_settingsFromP", _settingsFromP);
    }

    void FlipOnFront(FlipCallback finishCallback) override;
    void FlipOnBack(FlipCallback finishCallback) override;
    void FlipOnFrontInstant() override;
    void FlipOnBackInstant() override;
    bool IsOnFront() const override { return _isOnFront; }
    engine::AudioClipPtr FlipSound() const override { return _flipSound; }
    void SetInteractable(bool isTrue) override { _interactable = isTrue; }
    bool Interactable() const { return _interactable; }
    bool Clickable() const { return _clickable; }
    engine::Image* FrontImg() const { return _frontImg.Get(); }

    // The card's button.
    void FlipButton();

protected:
    void Start() override;
    // False when the settings could not be found (the flip stops).
    virtual bool GetSettings();
    void StartFrontFlipSettings();
    void EndFrontFlipSettings(const FlipCallback& finishCallback);
    void StartFlipOnBackSettings();
    void EndFlipOnBackSettings(const FlipCallback& finishCallback);
    // Tells the card, makes the flipper clickable again, then calls back.
    void EndFlip(bool front, const FlipCallback& finishCallback);
    // One half-turn to the edge, the swap, and back; `horizontal` scales y, else x.
    void RunFlip(bool toFront, bool horizontal, engine::Vector3 edgeAngles, float edgeScale,
                 const FlipCallback& finishCallback);
    static void Raise(const FlipCallback& event);
    // The start of a flip to the front or the back, told as this copy tells it.
    void BeginFlip(bool front);
    // The card component on this object, if any.
    IFlippable* Card() const;

    float _rotateTime = 0, _rotateZ = 0;
    engine::Ease _flipEase = engine::Ease::Unset;
    engine::AudioClipPtr _flipSound;
    bool _isOnFront = true;
    bool _clickable = true;
    std::shared_ptr<FlipSettings> _settings;
};

class CardFlipperH : public CardFlipper {
public:
    void FlipOnFront(FlipCallback finishCallback) override;
    void FlipOnBack(FlipCallback finishCallback) override;

protected:
    bool GetSettings() override;
    float _scaleY = 1, _rotateY = 0;
};

class CardFlipperV : public CardFlipper {
public:
    void FlipOnFront(FlipCallback finishCallback) override;
    void FlipOnBack(FlipCallback finishCallback) override;

protected:
    bool GetSettings() override;
    float _rotateX = 0, _scaleX = 1;
};

// Compares the two cards a game has turned to their fronts.
class FlipTwoController : public SceneSingleton<FlipTwoController> {
public:
    // The pairs games' form: a card is registered when it starts turning up (and let go when
    // it starts turning down), the board locks as soon as two are registered, and the two are
    // compared when either has finished turning up.
    bool _registerAtFlipStart = false;

    template <class V>
    void Fields(V& v)
    {
        v("_registerAtFlipStart", _registerAtFlipStart);
    }

    void SetMe(std::vector<IFlippable*> allFlippables, IFlippableComparer* comparer);
    void StartFlipFront(IFlippable* element);
    void StartFlipBack(IFlippable* element);
    bool ListenToFlips() const { return _listenToFlips; }
    void SetListenToFlips(bool isTrue) { _listenToFlips = isTrue; }
    void Flipped(IFlippable* element);
    void CompareTwoFlippables();
    void SetIntaractableAllFlippables(bool isTrue);
    std::size_t HeldCount() const { return _flippablesList.size(); }

private:
    // Cards and judge are scene components, held so that a destroyed one reads as gone.
    static engine::Ref<engine::Component> Hold(void* any, engine::Component* c);
    std::vector<engine::Ref<engine::Component>> _flippablesList, _allFlippablesList;
    engine::Ref<engine::Component> _comparer;
    bool _listenToFlips = false;
};

} // namespace GameContents::LessonTemplate
