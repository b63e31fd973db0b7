#pragma once
#include "GameContents/kits/lesson_template/drag/InteractorMovable.h"
#include "GameContents/kits/lesson_template/flip/CardFlip.h"
#include "GameContents/kits/phonics/LetterType.h"
#include "GameContents/kits/phonics/PhonicsSettings.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>

namespace GameContents::Phonics {

using Callback = std::function<void()>;

// A card of the word row that stands for a letter, says its sound and turns with its own flipper.
class LetterCard : public engine::Behaviour, public LessonTemplate::ICheckableAgainst, public LessonTemplate::IFlippable {
public:
    LetterType _letterType = LetterType::A;
    engine::AudioClipPtr myPhoneticSound;
    engine::Ref<LessonTemplate::CardFlipper> _flipper;
    engine::Ref<engine::Button> _button;

    LetterType GetLetterType() const { return _letterType; }
    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }
    engine::Vector2 SnapPosition() const override;
    bool IsDone() const override { return _isDone; }
    void SetIsDone(bool value) override { _isDone = value; }
    void BeenFlippedOnFront() override {}
    void BeenFlippedOnBack() override {}
    LessonTemplate::IFlipper* Flipper() const override;

private:
    bool _isDone = false;
};

// A face-up card of the word row: tapped, it says its sound.
class LetterStill : public LetterCard {
public:
    engine::Ref<engine::Image> _icon, _iconOutline;
    std::shared_ptr<LetterStillSettings> Se;

    template <class V>
    void Fields(V& v)
    {
        v("_letterType", _letterType)("_icon", _icon)("_iconOutline", _iconOutline)("myPhoneticSound", myPhoneticSound)(
            "_flipper", _flipper)("_button", _button);
    }

    // Where a placed letter goes: the flipper's front face, else the card itself.
    engine::Transform* FrontFace() const;
    // The card's flipper is its own; giving it another is not supported.
    void SetFlipper(LessonTemplate::IFlipper*) override;

    void PlaySoundOnClick();
    engine::Routine PlayMySoundCrtn();
    void Highlight(Callback callback);
    bool MySoundIsPlaying() const { return _mySoundIsPlaying; }

protected:
    void Start() override;

private:
    bool _mySoundIsPlaying = false;
};

// The card that hides the missing letter; the right choice is placed on its front.
class LetterQuestion : public LetterCard {
public:
    engine::Ref<engine::Image> FrontImg;

    template <class V>
    void Fields(V& v)
    {
        v("FrontImg", FrontImg)("_letterType", _letterType)("myPhoneticSound", myPhoneticSound)("_flipper", _flipper)(
            "_button", _button);
    }

    void SetLetterType(LetterType letter) { _letterType = letter; }
    void SetFlipper(LessonTemplate::IFlipper*) override;
    void PlaySoundOnClick();

protected:
    void Start() override;
};

// A letter the child drags onto the question card.
class LetterMovable : public engine::Behaviour, public LessonTemplate::ICheckable {
public:
    LetterType _letterType = LetterType::A;
    engine::Ref<engine::Image> _icon, _iconOutline;
    engine::AudioClipPtr myPhoneticSound;
    // The whole-word form: the sound of the letter's position in the word, played when placed.
    engine::AudioClipPtr _mySound;
    engine::Ref<LessonTemplate::InteractorMovable> InMo;
    std::shared_ptr<LetterMovableSettings> Se;

    template <class V>
    void Fields(V& v)
    {
        v("_letterType", _letterType)("_icon", _icon)("_iconOutline", _iconOutline)("myPhoneticSound", myPhoneticSound)(
            "_mySound", _mySound);
    }

    LetterType GetLetterType() const { return _letterType; }
    engine::SceneObject* MySceneObject() const override { return GetSceneObject(); }

    void Inialize(LessonTemplate::ISnapMatchComparer* comparer);
    void Activate(Callback callback);
    void AppearAnimationFinished();
    engine::Routine PlayMySoundCrtn();

    void OnSeletHandler();
    void OnDeselectHandler() {}
    void OnBeginMoveToPositionHandler() {}
    void OnMovedToPositionHandler() {}
    void OnBeginMoveToInitialPositionHandler();
    void OnMovedToInitialPositionHandler();
    void OnBeginSnapHandler(LessonTemplate::ICheckableAgainst* ca, bool isCorrect);
    void OnEndSnapHandler(LessonTemplate::ICheckableAgainst* ca, bool isCorrect);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine PlaceOnCardCrtn(LetterStill* card);
    Callback _appearFinishCallback;
    bool _mySoundIsPlaying = false;
    bool _subscribed = false;
};

// A dash of the arrow under the word, or its head.
class Dashable : public engine::Behaviour {
public:
    engine::Color _inactiveColor = engine::Color::White(), _activeColor = engine::Color::White();
    engine::Ref<engine::Image> _iconImage;
    std::shared_ptr<DashableSettings> Se;

    template <class V>
    void Fields(V& v)
    {
        v("_inactiveColor", _inactiveColor)("_activeColor", _activeColor)("_iconImage", _iconImage);
    }

    void ColorToActive();
    void Disappear();

protected:
    void Start() override;
};

} // namespace GameContents::Phonics
