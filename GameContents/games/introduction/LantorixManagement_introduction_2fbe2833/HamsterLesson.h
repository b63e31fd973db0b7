/*
 * Declares the hamster's animations, a two-question picture round and the lesson that joins them.
 * The lesson plays the hamster's rolls beside the teacher's lines, then switches on one round at a
 * time and waits for its OnRoundEnded. A round starts itself from Start, so its object should stay
 * inactive until the lesson reaches it. Progress is kept in two counters: currentId within a round
 * and currentRound across the rounds.
 */
#pragma once
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/DirectionLesson.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lantorix_kit/PointingHand.h"
#include "GameContents/kits/presented_lesson_kit/TeacherBase.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace GameContents::LantorixManagement_introduction_2fbe2833 {

// The hamster: it eats on track 0 and rolls in front and behind on track 1 over the eating.
class HamsterAnimationState : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> animator;
    // Animation names as the rig knows them; eating goes to PlayRebuilt, the other three to track
    // 1 through PlayAnimation.
    std::string behind = "behind_full", front = "front_full", eating = "eating", idle = "idle";
    engine::Event<> OnBehindEnded, OnFrontEnded;

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator)("behind", behind)("front", front)("eating", eating)("idle", idle);
    }

    void Eating();
    void PlayAnimation(const std::string& animName, bool loop);
    void Front();
    void Behind();
    void Show();
    void Hide();
    void Idle() { PlayAnimation(idle, true); }
    engine::Routine StartBehind();
};

// One picture round: the front question, then the behind question, each answered by a tap on
// one of two pictures, each right answer praised.
class MiniGameRound : public engine::Behaviour {
public:
    engine::Ref<engine::Button> frontButton, behindButton;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr frontAudio, behindAudio;
    // Indexed by question: entry 0 praises the front answer and entry 1 the behind answer. A
    // shorter list is logged and that praise is skipped.
    std::vector<engine::AudioClipPtr> compliments;
    // Faded to full opacity when the matching picture is the right answer.
    engine::Ref<engine::Image> frontImg, behindImg;
    engine::Ref<LantorixKit::LiftGameHelper> helper;
    float rotationStrength = 20;
    int rotationVibrato = 10;
    // The question being asked: 0 front, 1 behind, 2 when both are answered. It is not reset, so a
    // round object plays through once.
    int currentId = 0;
    // OnAudioEnded drives the round's own steps and comes after repeated questions as well;
    // OnRoundEnded tells the lesson to go on.
    engine::Event<> OnAudioEnded, OnRoundEnded;

    template <class V>
    void Fields(V& v)
    {
        v("frontButton", frontButton)("behindButton", behindButton)("audioSource", audioSource)(
            "frontAudio", frontAudio)("behindAudio", behindAudio)("compliments", compliments)("frontImg", frontImg)(
            "behindImg", behindImg)("helper", helper)("rotationStrength", rotationStrength)(
            "rotationVibrato", rotationVibrato)("currentId", currentId);
    }

    engine::Routine PlayAudio(engine::AudioClipPtr audioClip);
    void ActivateButtons() { SetButtons(true); }
    void DeactivateButtons() { SetButtons(false); }
    void FrontTask();
    void BehindTask();
    void ShowRepeat1();
    void ShowRepeat2();
    void HideRepeat1();
    void HideRepeat2();
    void CheckPicture(int id);
    // The ids must match the order of the questions, because CheckPicture compares them with
    // currentId.
    void OnFront() { CheckPicture(0); }
    void OnBehind() { CheckPicture(1); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlayFront();
    void PlayBehind();
    void RoundDone();
    void PointAt(engine::Button* button);
    void SetButtons(bool on);

    // Each is subscribed when its question has been heard and dropped at the right answer;
    // OnDestroy drops both in case the round goes away earlier.
    CountingKit::RepeatSubscription _repeatBehindTask{this, &MiniGameRound::BehindTask};
    CountingKit::RepeatSubscription _repeatFrontTask{this, &MiniGameRound::FrontTask};
};

// The in-front-and-behind lesson: the hamster rolls in front of a thing and behind it, then the
// picture rounds follow one after another, and the teacher says goodbye without coming back.
class DirectionHamsterGame : public DirectionLesson {
public:
    engine::Ref<PresentedLessonKit::HamsterGameTeacher> teacher;
    engine::Ref<HamsterAnimationState> hamster;
    engine::Ref<engine::Image> background;
    std::shared_ptr<engine::Sprite> second;
    std::vector<engine::Ref<MiniGameRound>> rounds;
    // Index of the next round to start, not of the one on screen: it is already 1 while rounds[0]
    // plays. A start value of 1 would leave out the first round.
    int currentRound = 0;

    template <class V>
    void Fields(V& v)
    {
        v("teacher", teacher)("hamster", hamster)("background", background)("second", second)("rounds", rounds)(
            "currentRound", currentRound);
    }

protected:
    PresentedLessonKit::TeacherBase* Teacher() const override { return teacher.Get(); }
    void BeginTask() override { ShowHamster(); }

private:
    void ShowHamster();
    void Front();
    void Behind();
    void StartMiniGame();
    void StartCurrentRound();
};

} // namespace GameContents::LantorixManagement_introduction_2fbe2833
