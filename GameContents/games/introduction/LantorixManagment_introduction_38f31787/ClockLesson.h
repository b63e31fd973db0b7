/*
 * Declares a clock lesson as one teacher behaviour that drives a large clock, three small clocks
 * and a sound player. The clocks know nothing of the lesson: they raise events for taps and for
 * the large clock's hiding, and the teacher adds and removes its handlers stage by stage. Rounds
 * are plain data, with sounds given as pointers to SFXPlayer methods. Each behaviour lists its
 * settings under string keys in a Fields template, while private progress such as _step and _round
 * stays out of it.
 */
#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lantorix_kit/PointingHand.h"
#include "GameContents/kits/presented_lesson_kit/TeacherBase.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"

#include <array>
#include <string>
#include <vector>

namespace GameContents::LantorixManagment_introduction_38f31787 {

// The lesson's sound effects, one-shots on one source.
class SFXPlayer : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr correct, wrong, flip, circleAppear, numbers, numbersSetup, handsAppear, littleHandsUp,
        bigHandsUp, littleHandSetup, bigHandSetup, clockAppear, clockSetTime;
    // Read by position: ShuffleOne takes entry 0, ShuffleTwo entry 1 and ShuffleThree entry 2.
    std::vector<engine::AudioClipPtr> shuffles;

    template <class V>
    void Fields(V& v)
    {
        // Each call of the visitor must return something that can be called again, since the pairs
        // are chained.
        v("audioSource", audioSource)("correct", correct)("wrong", wrong)("flip", flip)("circleAppear", circleAppear)(
            "numbers", numbers)("numbersSetup", numbersSetup)("handsAppear", handsAppear)(
            "littleHandsUp", littleHandsUp)("bigHandsUp", bigHandsUp)("littleHandSetup", littleHandSetup)(
            "bigHandSetup", bigHandSetup)("clockAppear", clockAppear)("clockSetTime", clockSetTime)(
            "shuffles", shuffles);
    }

    void Correct() { Play(correct); }
    void Wrong() { Play(wrong); }
    void Flip() { Play(flip); }
    void CircleAppear() { Play(circleAppear); }
    void NumbersAppear() { Play(numbers); }
    void NumbersSetup() { Play(numbersSetup); }
    void HandsAppear() { Play(handsAppear); }
    void LittleHandsUp() { Play(littleHandsUp); }
    void BigHandsUp() { Play(bigHandsUp); }
    void LittleHandSetup() { Play(littleHandSetup); }
    void BigHandSetup() { Play(bigHandSetup); }
    void ClockAppear() { Play(clockAppear); }
    void ClockSetTime() { Play(clockSetTime); }
    void ShuffleOne() { Play(At(0)); }
    void ShuffleTwo() { Play(At(1)); }
    void ShuffleThree() { Play(At(2)); }

private:
    // A short list gives null, which Play then skips, so a missing shuffle sound is silent.
    engine::AudioClipPtr At(std::size_t i) const { return i < shuffles.size() ? shuffles[i] : nullptr; }
    void Play(const engine::AudioClipPtr& clip)
    {
        // Both the source and the clip are optional; without either one the effect is dropped and
        // the lesson runs on.
        if (audioSource && clip) audioSource->PlayOneShot(clip);
    }
};

// The large clock: its acts in order, and its two hand buttons that answer one tap each.
class MainClockAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> animator;
    engine::Ref<engine::Button> littleButton, bigButton;
    // PlayNextAct takes these in order. The lesson's first part asks for eight, so acts[0] to
    // acts[7] when currentAct starts at 0.
    std::vector<std::string> acts;
    // Index of the next act, not of the one being played. It is also in Fields, so a visitor can
    // set another starting act.
    int currentAct = 0;
    std::string act1 = "act-1-circle-appear", act2 = "act-2-numbers-appear", act3 = "act-3-numbers-setup",
                act4 = "act-4-hands-appear", act5 = "act-5-big-hand", act6 = "act-6-small-hand",
                act7 = "act-7-small-hand-setup", act8 = "act-8-big-hand-setup", act9 = "act-9-final", idle = "idle";
    // OnClockHide is raised just before the clock's object is deactivated, or at once from Fade
    // when there is no animator.
    engine::Event<> OnLittleTaped, OnBigTaped, OnAnimationCompleted, OnClockHide;

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator)("littleButton", littleButton)("bigButton", bigButton)("acts", acts)(
            "currentAct", currentAct)("act1", act1)("act2", act2)("act3", act3)("act4", act4)("act5", act5)(
            "act6", act6)("act7", act7)("act8", act8)("act9", act9)("idle", idle);
    }

    void PlayNextAct();
    void PlayAnimation(const std::string& animName, bool loop);
    void SetIdle() { PlayAnimation(idle, false); }
    void ActivateLittle(engine::Transform* helper);
    void ActivateBig(engine::Transform* helper);
    void Fade();

private:
    // The listener keeps the address of tapped, so it must be an event of this same clock.
    void ActivateButton(engine::Button* button, engine::Event<>& tapped, engine::Transform* helper);
};

// One small clock showing its own time.
class SimpleClockUnit : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> animator;
    engine::Ref<engine::Button> button;
    std::string animName;
    float rotationStrength = 20;
    int rotationVibrato = 10;
    // True from the start of a wiggle until its callback; it blocks a second wiggle, not the tap
    // event.
    bool isShaking = false;
    // Rewritten at the start of each round, when the teacher clears it on the clocks and sets it
    // on the one asked for.
    bool IsCorrect = false;
    // Carries IsCorrect as it was at the tap, so the handler need not know which clock was
    // touched.
    engine::Event<bool> OnClockTaped;

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator)("button", button)("animName", animName)("rotationStrength", rotationStrength)(
            "rotationVibrato", rotationVibrato)("IsCorrect", IsCorrect);
    }

    void Init();
    void OnButtonClicked();
    void DoBounce();
    void Shake();
    void PlayAnimation();
    void Fade();
};

// One shuffle of a round: the places of the three clocks, with its sound.
struct ClockShuffle {
    // Indexed by clock, with the place as value: {2, 1, 0} sends clock 0 to place 2, clock 1 to
    // place 1 and clock 2 to place 0.
    std::array<int, 3> places;
    void (SFXPlayer::*sound)();
};

// One round of the second part: the clock asked for, its task line and shuffles.
struct ClockRound {
    // Index into the teacher's clocks, not a place, so it still names the same clock after the
    // moves.
    int asked;
    std::vector<ClockShuffle> shuffles;
};

// The clock lessons' rounds: which clock each asks for and how the clocks change places.
const std::vector<ClockRound>& ClockRounds();

// The teacher and the lesson in one: the teacher-state teacher's chain (no megaphone, no praise,
// the return straight to the middle, the goodbye idling once its line has ended), the large
// clock's acts and hand prompts, then three rounds of shuffled small clocks. Its lines wait for
// the shuffles as well as for silence.
class ClockTeacher : public PresentedLessonKit::TeacherBase {
public:
    // Switched off when the second part begins and at each right choice, and on again once a
    // round's clocks are still and its line has ended.
    engine::Ref<engine::GraphicRaycaster> raycaster;
    engine::Ref<MainClockAnimation> mainClock;
    engine::Ref<SFXPlayer> sfxPlayer;
    engine::Ref<LantorixKit::ClockHelper> helper;
    // Seconds for one move. At 0.5 the three moves of round 0 take about 1.5 s, and its task line
    // cannot end sooner.
    float shuffleDuration = 0.5f;
    std::vector<engine::Ref<SimpleClockUnit>> clocks;
    // The places that ClockShuffle::places refers to by index.
    std::vector<engine::Ref<engine::Transform>> placeholders;
    engine::AudioClipPtr secondIntro;
    // tasks is indexed by first-part step, 0 to 9, and secondTasks by round, 0 to 2. compliments
    // is used for rounds 0 and 1, as the last round goes straight to the goodbye.
    std::vector<engine::AudioClipPtr> tasks, secondTasks, compliments;
    // The clock asked for in this round; the pointing hand is moved to it when input comes on.
    engine::Ref<engine::Transform> currentClock;
    bool isShuffling = false;
    // Raised once per move; NextShuffle listens to it to make the next move or end the shuffling.
    engine::Event<> OnShuffleEnded;

    ClockTeacher();

    template <class V>
    void Fields(V& v)
    {
        // The teacher's lines go under the key "intros", unlike the member's name; the third of
        // them is the goodbye.
        v("raycaster", raycaster)("animator", animator)("teacherAudio", teacherAudio)("mainClock", mainClock)(
            "sfxPlayer", sfxPlayer)("helper", helper)("shuffleDuration", shuffleDuration)("clocks", clocks)(
            "placeholders", placeholders)("secondIntro", secondIntro)("intros", lines)("tasks", tasks)(
            "secondTasks", secondTasks)("compliments", compliments)("slotName", slotName)("emphasis", emphasis)(
            "hearts", hearts)("idle", idle)("like", like)("question", question)("stars", stars)("Appear", Appear)(
            "Flip", Flip)("Idle", Idle)("InCorner", InCorner)("OutCorner", OutCorner)("PosCenter", PosCenter)(
            "PosCorner", PosCorner)("PosOutOfCorner", PosOutOfCorner)("Talk1", Talk1)("Talk2", Talk2)(
            "Talk3", Talk3)("ToCorner", ToCorner)("ToMiddle", ToMiddle)("currentClock", currentClock)(
            "isShuffling", isShuffling);
    }

    void RaycasterEnabled(bool isActive);
    void EnableRaycaster();
    void RightChosen();
    void Shuffle(int firstPos, int secondPos, int thirdPos);
    engine::Routine WaitAndStart(float delay);
    engine::Routine InitClocks();

    void StartTask();
    void StartSecondTask();
    // The round the child is in (0 to 2), -1 outside the rounds.
    int Round() const { return _round; }
    bool Finished() const { return _finished; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FlipSound() override;
    // Keeps a task line from counting as ended while the clocks still move, so input cannot come
    // on in the middle of a shuffle.
    bool HoldsLineEnd() const override { return isShuffling; }

private:
    void Line(std::size_t task);
    void FirstPartStep();
    void HandPrompt(bool little);
    void PromptLittle();
    void PromptBig();
    void NextRound();
    void HandTapped();
    void PlayTaskHand();
    void FinishFirstTask();
    void StartRound(int round);
    void NextShuffle();
    void RoundRepeat();
    void PlayRoundTask();
    void CheckChoice(bool isCorrect);
    void ShowTeacher();
    void Finish();
    // The next row of the first part's table; it is moved on as soon as a row has been started.
    int _step = 0;
    // Chooses the line for a repeat press: tasks[6] for the little hand, tasks[8] for the big one.
    bool _littleAsked = true;
    int _round = -1;
    // Number of moves already begun in this round; StartRound sets it back to 0.
    std::size_t _shuffle = 0;
    bool _finished = false;

    // The two take turns. _repeatPlayTaskHand is active from a hand prompt to its tap,
    // _repeatPlayRoundTask from the end of a round's task line to the right choice.
    CountingKit::RepeatSubscription _repeatPlayRoundTask{this, &ClockTeacher::PlayRoundTask};
    CountingKit::RepeatSubscription _repeatPlayTaskHand{this, &ClockTeacher::PlayTaskHand};
};

} // namespace GameContents::LantorixManagment_introduction_38f31787
