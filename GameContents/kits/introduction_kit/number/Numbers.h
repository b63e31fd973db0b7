#pragma once
#include "GameContents/kits/introduction_kit/number/NumberSettings.h"

#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameContents::IntroductionKit {

using Callback = std::function<void()>;
using Blueprint = std::shared_ptr<engine::Prefab>;

namespace detail {
// One field of a blueprint's root component, read on its own.
template <class T>
struct RootKey {
    const char* name;
    T value{};

    template <class V>
    void Fields(V& v)
    {
        v(name, value);
    }
};
} // namespace detail

// The first blueprint of `list` whose root `component` reads `value` in `field` (a field it
// lacks reads as T's zero); none when no blueprint does.
template <class T>
Blueprint FindByRootField(const std::vector<Blueprint>& list, const std::string& component, const char* field,
                          const T& value)
{
    for (const auto& blueprint : list) {
        detail::RootKey<T> key{field};
        if (blueprint && blueprint->ReadRootFields(component, key) && key.value == value) return blueprint;
    }
    return nullptr;
}

// Tweens the image's alpha to `to` over `seconds` (from `from` when that is not negative), with
// `ease` unless unset; `done` at the end, or at once without an image.
void FadeImage(const engine::Ref<engine::Image>& image, float from, float to, float seconds, engine::Ease ease,
               Callback done);

// Falls to `downY` by the fall values of `se` (the numbers' and the objects' settings carry the
// same ones), turning past full turns and shrinking once a tenth of the fall is over; `done` comes
// when it lands.
template <class FallSettings>
void FallAway(engine::Transform* transform, float downY, const FallSettings& se, Callback done)
{
    auto fall = engine::DOMoveY(transform, downY, se.FallTime());
    fall.SetEase(se.FallEase());
    if (done) fall.OnComplete(std::move(done));
    engine::DORotate(transform, {0, 0, se.FallZ()}, se.FallZTime(), engine::RotateMode::FastBeyond360)
        .SetDelay(se.FallTime() * 0.1f);
    engine::DOScale(transform, se.FallScaleDownMult(), se.FallZTime());
}

// The big numeral: drops in from above the screen and falls away turning.
class BigNumber : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _myImage;
    engine::AudioClipPtr _audioClip, _audioClipHigh;
    int _myNumber = 0;
    std::shared_ptr<BigNumberSettings> Se;

    template <class V>
    void Fields(V& v)
    {
        v("_myImage", _myImage)("_audioClip", _audioClip)("_audioClipHigh", _audioClipHigh)("_myNumber", _myNumber);
    }
    int MyNumber() const { return _myNumber; }

    void Appear(Callback finishCallback);
    void Disappear(Callback finishCallback);
};

// The medium numeral: fades in and out, with a second part of its figure when it has one.
class MediumNumber : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _myImage, _myImage2;
    int _myNumber = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_myImage", _myImage)("_myImage2", _myImage2)("_myNumber", _myNumber);
    }

    int MyNumber() const { return _myNumber; }
    void Appear(Callback finishCallback);
    void Disappear(Callback finishCallback);
    void SetColor(engine::Color c);
};

// The small numeral of a counted object: pops up and shrinks away.
class SmallNumber : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _myImage;

    template <class V>
    void Fields(V& v)
    {
        v("_myImage", _myImage);
    }

    void Appear(Callback finishCallback);
    void Disappear(Callback finishCallback);
    void SetColor(engine::Color c)
    {
        if (_myImage) _myImage->SetColor(c);
    }
};

// The numerals and the spoken names of the numbers from 1.
class NumberPrefsSO {
public:
    std::vector<Blueprint> _bigNumbersList, _mediumNumbersList, _smallNumbersList;
    std::vector<engine::AudioClipPtr> _numberSounds;
    // The number demo's reading: big and medium numerals found by the number each carries, and
    // the names starting at this number.
    bool _findByMyNumber = false;
    int _namesFrom = 1;

    template <class V>
    void Fields(V& v)
    {
        v("_bigNumbersList", _bigNumbersList)("_mediumNumbersList", _mediumNumbersList)(
            "_smallNumbersList", _smallNumbersList)("_numberSounds", _numberSounds)("_findByMyNumber", _findByMyNumber)(
            "_namesFrom", _namesFrom);
    }

    // Entry n - 1 of its list; a number the list does not hold is logged and gives none.
    Blueprint GetBigNumber(int number) const;
    Blueprint GetMediumNumber(int number) const;
    Blueprint GetSmallNumber(int number) const;
    engine::AudioClipPtr GetNumberName(int number) const;
};

class CountedObject;

// The lesson that answers taps on its counted objects.
class ICountingLesson {
public:
    virtual ~ICountingLesson() = default;
    // True while an earlier tap is still being answered.
    virtual bool IsClicked() const = 0;
    // An accepted tap on `counted`.
    virtual void CountTap(CountedObject& counted) = 0;
};

// An object the child counts: dark and small until counted, then bright with its numeral.
class CountedObject : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _myImage;
    engine::Ref<IntroductionKit::SmallNumber> _smallNumber;
    engine::Color _colorForNumber = engine::Color::White();
    bool interactable = false;
    std::shared_ptr<CountedObjectSettings> Se;
    bool _clicked = false;

    template <class V>
    void Fields(V& v)
    {
        v("_myImage", _myImage)("_smallNumber", _smallNumber)("_colorForNumber", _colorForNumber)(
            "interactable", interactable);
    }

    IntroductionKit::SmallNumber* SmallNumber() const { return _smallNumber.Get(); }
    void Appear(Callback finishCallback);
    void Disappear(Callback finishCallback);
    // The tap: refused while not interactable, once counted, or while the lesson still answers
    // the tap before; otherwise handed to the lesson.
    void ClickMe();
    // The counted look: grown to scale 1 and brightened to white.
    void AnimateCounted();
    // Puts a new numeral from `blueprint` in place of the placeholder, tinted, and pops it up.
    IntroductionKit::SmallNumber* ReplaceSmallNumber(const Blueprint& blueprint, Callback shown);

    static inline ICountingLesson* Lesson = nullptr;
};

} // namespace GameContents::IntroductionKit
