/*
 * Declares the parts of a lesson in which an object counts itself out. GameMain leads,
 * CountedObject turns animation events into counts, MediumNumbersDemo shows the running numeral,
 * and Settings holds the delays. GameMain hands the display to the object at the start; from then
 * on the object calls it directly for each count event, and GameMain waits for the end of each
 * counting step. Members missing from a Fields method are run-time state.
 */
#pragma once
#include "GameContents/kits/introduction_kit/character/Character.h"
#include "GameContents/kits/introduction_kit/number/Numbers.h"
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"
#include "GameContents/kits/lesson_template/sound/SoundsSpec.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace GameContents::QuillonCompany_introduction_d7b3cdb3 {

using IntroductionKit::Callback;

// Pauses in seconds: one between the explanation and the second counting step, one before the
// object leaves. Both default to 0, meaning no pause.
class GameSettings {
public:
    float _countSecondStepDelay = 0, _objectDisappearDelay = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_countSecondStepDelay", _countSecondStepDelay)("_objectDisappearDelay", _objectDisappearDelay);
    }
    float CountSecondStepDelay() const { return _countSecondStepDelay; }
    float ObjectDisappearDelay() const { return _objectDisappearDelay; }
};

class MediumNumbersDemoSettings {
public:
    float _delayBeforeNextNumber = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_delayBeforeNextNumber", _delayBeforeNextNumber);
    }
    float DelayBeforeNextNumber() const { return _delayBeforeNextNumber; }
};

// The number kit's settings registry with the demo's own two assets.
class Settings : public IntroductionKit::NumberSettings {
public:
    std::shared_ptr<MediumNumbersDemoSettings> MediumNumbersDemo;
    std::shared_ptr<GameSettings> Game;

    template <class V>
    void Fields(V& v)
    {
        // Visits the base class's assets first; without this call the kit's own settings would be
        // missing from what is visited.
        IntroductionKit::NumberSettings::Fields(v);
        v("MediumNumbersDemo", MediumNumbersDemo)("Game", Game);
    }
    // Null when the scene has no settings, and also when it has a plain NumberSettings, since the
    // cast then fails. Callers have to test the result.
    static Settings* Get() { return dynamic_cast<Settings*>(IntroductionKit::NumberSettings::Inst()); }
};

// The running number: a medium numeral that steps up from 0, one over the other.
class MediumNumbersDemo : public engine::Behaviour {
public:
    int _testValue = 0;
    engine::Color _colorForNumber = engine::Color::White();
    // _lastMediumNumber carries the count: the next number is worked out from it, so it must point
    // to the numeral shown last, even once that has been hidden.
    engine::Ref<IntroductionKit::MediumNumber> _mediumNumberZero, _lastMediumNumber;
    // Set by InitializeZero and needed by ShowFinalNumber, so the former has to be called first.
    int _maxNumber = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_testValue", _testValue)("_colorForNumber", _colorForNumber);
    }

    IntroductionKit::MediumNumber* LastMediumNumber() const { return _lastMediumNumber.Get(); }
    int MaxNumber() const { return _maxNumber; }
    // Gives 0 both for the numeral 0 and for no numeral at all.
    int Shown() const { return _lastMediumNumber ? _lastMediumNumber->MyNumber() : 0; }
    IntroductionKit::MediumNumber* CreateNumber(int number);
    void InitializeZero(int maxNumber);
    void IncrementNumber();
    void HideLastNumber();
    void ShowFinalNumber();
    engine::Routine DemoCrtn(std::vector<engine::Ref<IntroductionKit::MediumNumber>> list);
};

// The one object of the demo: a skeleton in the world that counts itself out in two steps.
class CountedObject : public engine::Behaviour {
public:
    struct SoundToEventName {
        std::string eventName;
        engine::AudioClipPtr sound;
        template <class V>
        void Fields(V& v)
        {
            v("eventName", eventName)("sound", sound);
        }
    };

    engine::Ref<engine::SkeletonAnimation> _skeletonAnim;
    // Names of animations and events inside the skeleton data. They are compared or looked up as
    // text, so they must match that data exactly.
    std::string _appearAN, _disappearAN, _countFirstStepAN, _countSecondStepAN, _countEN, _firstCountStepLastCountAN,
        _endAN;
    // Searched from the front, and the first entry with a matching event name is used.
    std::vector<SoundToEventName> _soundToEventNameList;
    // _myNumber is the target of the count: numbers below it get a number sound, and on reaching
    // it the voice says its name.
    int _myNumber = 11, _firstStepNumber = 10;
    // Handed over by GameMain::InitializeStuff, not read from the scene.
    engine::Ref<MediumNumbersDemo> _mediumNumbersDemo;

    template <class V>
    void Fields(V& v)
    {
        v("_skeletonAnim", _skeletonAnim)("_appearAN", _appearAN)("_disappearAN", _disappearAN)(
            "_countFirstStepAN", _countFirstStepAN)("_countSecondStepAN", _countSecondStepAN)("_countEN", _countEN)(
            "_firstCountStepLastCountAN", _firstCountStepLastCountAN)("_endAN", _endAN)(
            "_soundToEventNameList", _soundToEventNameList)("_myNumber", _myNumber)("_firstStepNumber", _firstStepNumber);
    }

    int MyNumber() const { return _myNumber; }
    int FirstStepNumber() const { return _firstStepNumber; }
    void SetMediumNumbersDemo(MediumNumbersDemo* display) { _mediumNumbersDemo = display; }
    void Appear(Callback finished);
    void Disappear(Callback finished);
    void DoCountStep1(Callback finished);
    // countFinished runs on the end event inside the animation, finished on the completion of the
    // whole animation. Either may be empty.
    void DoCountStep2(Callback finished, Callback countFinished);
    // True if the event was a count; the click and the step of the numeral have then already been
    // triggered.
    bool CheckCountEvent(const std::string& eventName);
    void CheckPlaySpecialSoundEvent(const std::string& eventName);

private:
    // finished runs even when there is no skeleton to play, so callers can wait for it in either
    // case.
    void Play(const std::string& animation, std::function<void(const std::string&)> onEvent, Callback finished);
};

// The number demo: the presenter names a number of eleven or more, the object counts itself
// out while the running number follows, and the presenter sums up.
class GameMain : public LessonTemplate::SceneSingleton<GameMain> {
public:
    // Source of the big and medium numerals and of the spoken number names.
    std::shared_ptr<IntroductionKit::NumberPrefsSO> NumberPrefs;
    engine::Ref<IntroductionKit::Character> _character;
    engine::Ref<CountedObject> _countedObject;
    engine::Ref<MediumNumbersDemo> _mediumNumbersDemo;
    std::shared_ptr<LessonTemplate::SoundsSpec> _sounds;

    template <class V>
    void Fields(V& v)
    {
        v("NumberPrefs", NumberPrefs)("_character", _character)("_countedObject", _countedObject)(
            "_mediumNumbersDemo", _mediumNumbersDemo);
    }

    // Has to run before the routines start, since they read _sounds and count through the linked
    // display.
    void InitializeStuff();

protected:
    void Start() override;

private:
    engine::Routine StartGameCrtn();
    engine::Routine ShowCountedObjectCrtn();
};

} // namespace GameContents::QuillonCompany_introduction_d7b3cdb3
