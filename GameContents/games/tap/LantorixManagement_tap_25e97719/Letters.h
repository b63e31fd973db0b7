#pragma once
// The find-the-letter game: after an intro voice the letters grow in on their places; each step
// a voice names one letter, a tap on it wipes it away with its sounds, a tap on another letter
// sounds wrong and shuffles every letter to new places; after the last step the outro finishes.
#include "GameContents/kits/lantorix_kit/PointingHand.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

#include <string>
#include <vector>

namespace GameContents::LantorixManagement_tap_25e97719 {

// The idle hand over one letter.
using HelperPointer = LantorixKit::FindLetterHelper;

class LetterGameScenario;

// One letter: a button that grows in on its place, moves at every shuffle and is wiped away when
// tapped as the step's target.
class LetterElmnt : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> _skeletonGraphicgraphic;
    engine::Ref<HelperPointer> _helperPointer;
    std::string cleanAnimation;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::AudioSource> _audioSource1;
    engine::AudioClipPtr correctSound, wrongSound, spawnSound;
    int letterId = 0;
    engine::Ref<LetterGameScenario> _letterGameScenario;
    engine::Vector3 nextTarget;
    // The step this letter was made the target of; every letter starts at 0, so a later letter
    // (whose id is not 0) counts as wrong until its own step.
    int needLetterId = 0;
    engine::Event<> onCorrect;

    template <class V>
    void Fields(V& v)
    {
        v("_skeletonGraphicgraphic", _skeletonGraphicgraphic)("_helperPointer", _helperPointer)(
            "cleanAnimation", cleanAnimation)("_audioSource", _audioSource)("_audioSource1", _audioSource1)(
            "correctSound", correctSound)("wrongSound", wrongSound)("spawnSound", spawnSound)("letterId", letterId);
    }

    void Spawn(LetterGameScenario* scenario, engine::Vector3 position);
    void TryOpenLetter();
    void PlayCorrectAnimation();
    void ShowHelper();
    void SetNeedLetterId(int id);
    void SetNextPosition(engine::Vector3 position) { nextTarget = position; }
    void GoToNewPlaceAndSetCurrentLetterId();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine PlayAudio(engine::AudioClipPtr clip, bool isCorrectLetter);
};

// The play: the intro, the letters coming in, the steps' voices, the shuffles and the outro.
class LetterGameScenario : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> _audio;
    std::vector<engine::Ref<LetterElmnt>> letterObjects;
    std::vector<engine::Ref<engine::Transform>> grid;
    float spawbDelay = 0;
    int currentStep = 0;
    engine::AudioClipPtr intro, outro;
    std::vector<engine::AudioClipPtr> _introsAudios;
    std::vector<engine::AudioClipPtr> _taskAudios;
    engine::AudioClipPtr lastAudioClip;
    bool isMove = false;

    // Raised after a shuffle: every enabled letter moves to its next place.
    static engine::Event<>& objectMoveToPositionAction();
    // Taps on letters are accepted.
    static bool canPress;

    template <class V>
    void Fields(V& v)
    {
        v("_audio", _audio)("letterObjects", letterObjects)("grid", grid)("spawbDelay", spawbDelay)("intro", intro)(
            "outro", outro)("_introsAudios", _introsAudios)("_taskAudios", _taskAudios);
    }

    bool IsMowe() const { return isMove; }
    // The steps the scene's lists can carry: the step intros, no more than there are letters and
    // task voices, and none past a missing letter.
    int StepCount() const;
    void SetCurrent();
    void IsWrong();
    void PlayLastTaskAudio();
    void GoToNextStep();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartGame();
    void CheckLists();
    void SubscribeUnsubscribe(bool subscribe);
    engine::Routine PlayGlobalIntroOrOutro(bool isIntro);
    engine::Routine SpawnObjects();
    engine::Routine PlayAudio(bool isIntro, bool isFirst);
    engine::Routine ShuffleMultipyer();
    engine::Routine PlayHelpAudio();
    void Shuffle();
    // Gives every letter the place of its index as its next target (a letter without one keeps
    // where it stands).
    void SetNextPositions();
    LetterElmnt* Letter(int i) const;
};

} // namespace GameContents::LantorixManagement_tap_25e97719
