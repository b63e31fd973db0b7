/*
 * Declares the lesson's components and the references that link them into a chain: master to
 * scenario, scenario to each round, and each round back to the scenario, which finally returns to
 * the master. The balls of the grid point to their round and pass it their id. Progress is kept in
 * plain counters, one in the scenario for the rounds and two in the grid round for the taps, and
 * these start afresh with the component and are not reset by the code here. Each component lists
 * its fields by name in a Fields template.
 */
#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lantorix_kit/PointingHand.h"
#include "GameContents/kits/presented_lesson_kit/MasterRound.h"
#include "GameContents/kits/presented_lesson_kit/TeacherElement.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"

#include <string>
#include <vector>

namespace GameContents::LantorixManagement_introduction_cadecc8b {

// Declared ahead because the master and the scenario refer to each other.
class MainNumbersScenario;

// The numbers lesson's master: the teacher's three talks, the two rounds, the teacher's closing.
class NumbersMasterRound : public PresentedLessonKit::MasterRound {
public:
    engine::Ref<PresentedLessonKit::NumbersMasterElmnt> _spaceTeacherElmnt;
    engine::Ref<MainNumbersScenario> _globalSpaceElmnt;
    std::string likeSlotName, like1SlotName;

    // The base is visited first, so its clips, animation names and game scene are listed along
    // with the fields added here. A new field has to be added to the chain to be visited.
    template <class V>
    void Fields(V& v)
    {
        MasterRound::Fields(v);
        v("_spaceTeacherElmnt", _spaceTeacherElmnt)("_globalSpaceElmnt", _globalSpaceElmnt)("likeSlotName", likeSlotName)(
            "like1SlotName", like1SlotName);
    }

    // After the second introduction voice: the rounds, once the game area is up as well.
    engine::Routine StartGame();

protected:
    // Gives the base the teacher through its general type, while the field keeps the specific one.
    PresentedLessonKit::TeacherElement* Teacher() const override { return _spaceTeacherElmnt.Get(); }
    std::vector<PresentedLessonKit::TeacherStep> IntroSteps() override;
    std::vector<PresentedLessonKit::TeacherStep> OutroSteps() override;
};

class GlobalNumbersElmnt;
class SecoundNumbersRound;

// Runs the rounds: the counting round, then the grid round.
class MainNumbersScenario : public engine::Behaviour {
public:
    // Values above 2 are logged and played as 2; with 1 the lesson goes from the counting round
    // straight to the closing.
    int roundsCount = 2;
    engine::Ref<NumbersMasterRound> _masterRound;
    engine::Ref<GlobalNumbersElmnt> _globalNumbersElmnt;
    engine::Ref<SecoundNumbersRound> _secoundNumbersRound;
    // Rounds finished so far, which is also the index of the round to start.
    int iteration = 0;

    template <class V>
    void Fields(V& v)
    {
        v("roundsCount", roundsCount)("_masterRound", _masterRound)("_globalNumbersElmnt", _globalNumbersElmnt)(
            "_secoundNumbersRound", _secoundNumbersRound)("iteration", iteration);
    }

    void StartRound();
    void FinishRound();
    // The rounds played: the grid round can run once, so more than two are two.
    int RoundsPlayed() const;
};

// The animated balls of the counting round.
class NumberAnimElnt : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> _rigVisual;
    // The balls' own source for their sounds; the counting round waits on the source it holds
    // itself.
    engine::Ref<engine::AudioSource> _audioSource;

    template <class V>
    void Fields(V& v)
    {
        v("_rigVisual", _rigVisual)("_audioSource", _audioSource);
    }

    void PlayAnimation(int layer, const std::string& animationName, const engine::AudioClipPtr& sound);
};

// The counting round: the balls appear and are introduced, counted aloud voice after voice,
// closed by an animation and a closing voice. No megaphone and no repeat button.
class GlobalNumbersElmnt : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> _rigVisual;
    engine::Ref<engine::AudioSource> _audioSource;
    // Played in list order, each for its full length; empty entries are passed over.
    std::vector<engine::AudioClipPtr> counters;
    std::string apearAnimation, countAnimation;
    engine::AudioClipPtr ballsApearSound, introAudio, outroAudio;
    std::string finalAnimation;
    engine::AudioClipPtr finalFlipSound;
    // Told once, after the closing voice, that the round is over.
    engine::Ref<MainNumbersScenario> _mainNumbersScenario;
    int iterations = 0;
    engine::Ref<NumberAnimElnt> _numberAnimElnt;

    template <class V>
    void Fields(V& v)
    {
        v("_rigVisual", _rigVisual)("_audioSource", _audioSource)("counters", counters)("apearAnimation", apearAnimation)(
            "countAnimation", countAnimation)("ballsApearSound", ballsApearSound)("introAudio", introAudio)(
            "outroAudio", outroAudio)("finalAnimation", finalAnimation)("finalFlipSound", finalFlipSound)(
            "_mainNumbersScenario", _mainNumbersScenario)("iterations", iterations)("_numberAnimElnt", _numberAnimElnt);
    }

    // Wraps the routine so that the scenario can start the round with a plain call.
    void StartGame() { StartRoutine(StartRound()); }
    engine::Routine StartRound();

private:
    engine::Routine PlayGroupOfAudio(PresentedLessonKit::FollowUp callback);
    // The name is taken by value because a routine outlives the call that made it, and a reference
    // could dangle after the first wait.
    engine::Routine PlayAnimation(std::string animationName, PresentedLessonKit::FollowUp callback);
    engine::Routine PlayAudio(engine::AudioClipPtr audioClip, bool shouldWait, PresentedLessonKit::FollowUp callback);
    engine::Routine FinishRound();
};

// The grid round: whichever ball is tapped, the next number is said; the closing voice ends it.
class SecoundNumbersRound : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> _rigVisual;
    std::string apearAnimation, idleAnimation;
    // startAnimations and unactiveAnimations are indexed by ball id: the first plays on the tap,
    // the second right after it on the same track.
    std::vector<std::string> startAnimations, idleAnimations, unactiveAnimations;
    engine::Ref<engine::AudioSource> _audioSource;
    // Indexed by the order of taps, not by ball. Its size is also the number of taps that ends the
    // round, so it should not exceed the number of balls, each of which can be pressed once.
    std::vector<engine::AudioClipPtr> _numbersClips;
    engine::AudioClipPtr taskAudio, introAudio, finishAudio, pophAudio, allDownAudio;
    // Switched off during a tap's animations and on again after them.
    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;
    engine::Ref<MainNumbersScenario> _mainNumbersScenario;
    engine::Ref<LantorixKit::HelperPointerw> _helperPointerw;
    // Animation track for the next tapped ball. The grid's entrance uses track 0; three taps take
    // 3, 4 and 5, so no ball's animation replaces another's.
    int layer = 3;
    // Numbers said so far and the index of the next clip; it stops at the size of _numbersClips.
    int iterations = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_rigVisual", _rigVisual)("apearAnimation", apearAnimation)("idleAnimation", idleAnimation)(
            "startAnimations", startAnimations)("idleAnimations", idleAnimations)("unactiveAnimations", unactiveAnimations)(
            "_audioSource", _audioSource)("_numbersClips", _numbersClips)("taskAudio", taskAudio)("introAudio", introAudio)(
            "finishAudio", finishAudio)("pophAudio", pophAudio)("allDownAudio", allDownAudio)(
            "graphicRaycaster", graphicRaycaster)("_mainNumbersScenario", _mainNumbersScenario)(
            "_helperPointerw", _helperPointerw)("layer", layer)("iterations", iterations);
    }

    void StartGame();
    void PressedBall(int id);
    engine::Routine BlockTap(bool val);
    engine::Routine PlayNumberAnimation(int layerId, std::string animationName, PresentedLessonKit::FollowUp callback);
    void PlayRepetition();
    void HideButtonRepetition();

private:
    engine::Routine StartGameDelayed();
    engine::Routine Check();
    engine::Routine FinishRound();
    engine::Routine DelayedPlayRepetiion();
    void PlayOnce(const engine::AudioClipPtr& clip);
    // Bound to this object when it is built, but active only from StartGame until the closing
    // voice has ended.
    CountingKit::RepeatSubscription _repeat{this, &SecoundNumbersRound::PlayRepetition};
};

// A ball of the grid: its button says the next number once.
class GridNumbersElmnt : public engine::Behaviour {
public:
    // Position in the round's animation lists, so it must be unique per ball and start from 0.
    int id = 0;
    engine::Ref<SecoundNumbersRound> _secoundNumbersRound;
    engine::Ref<engine::Button> _button;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("_secoundNumbersRound", _secoundNumbersRound)("_button", _button);
    }

    void Press();
};

} // namespace GameContents::LantorixManagement_introduction_cadecc8b
