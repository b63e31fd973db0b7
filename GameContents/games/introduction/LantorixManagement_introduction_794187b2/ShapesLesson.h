/*
 * Drives a drag-the-shape lesson from the master's opening lines, through a list of rounds, to a
 * goodbye that ends the lesson. Control passes in a chain: the scenario's opening stage reports to
 * OnMasterFinished, that call starts a round, and the round's end comes back through OnFinishRound
 * until no round is left and the closing stage runs. Within a round, the hat's correctId and the
 * shapes' ids decide which drop counts. The shapes, the round and the scenario's hint controller
 * share the idle hint, which a press stops and a return home rearms.
 */
#pragma once
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/presented_lesson_kit/TeacherElement.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/GraphicRaycaster.h"

#include <string>
#include <vector>

namespace GameContents::LantorixManagement_introduction_794187b2 {

class IntroductionGameScenario;
class IntroductionGameRound;

// A routine run as another's last step; empty means none.
using Callback = std::function<engine::Routine()>;

// Runs the master's opening stage (its lines, one flip and face each, then down out of the way)
// or its closing stage (the goodbye, then the finish).
class IntroductionGameIterationMaster : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> _audioSource;
    // Read in step with animationsName and emotionsVaues, one index per spoken line. With clips
    // {intro0, intro1}, animations {talk, talk2} and faces {up, heart}, the second line plays
    // intro1 with talk2 and the heart face.
    std::vector<engine::AudioClipPtr> introAudios;
    engine::AudioClipPtr intro2, intro3, intro4, outro1;
    std::vector<std::string> animationsName;
    std::string appearAnimationName, disappearAnimationName, talk1AnimationName, talk2AnimationName,
        talk3AnimationName, flipAnimationName, emotionsSlot;
    std::vector<std::string> emotionsVaues;
    std::string idleSlotVal, heartsSlotVal, greetingSlotVal, upSlotVal;
    // Time given to the flip before the talk animation takes over in the opening. At 0.5 the flip
    // is on the rig 1.05 s into the lesson and the first talk by 1.65 s.
    float flipLenght = 0.5f;
    engine::Ref<PresentedLessonKit::TeacherElement> _masterElmnt;
    engine::Ref<IntroductionGameScenario> _introductionGameScenario;
    engine::Ref<engine::Transform> downPosition;

    template <class V>
    void Fields(V& v)
    {
        v("_audioSource", _audioSource)("introAudios", introAudios)("intro2", intro2)("intro3", intro3)(
            "intro4", intro4)("outro1", outro1)("animationsName", animationsName)(
            "appearAnimationName", appearAnimationName)("disappearAnimationName", disappearAnimationName)(
            "talk1AnimationName", talk1AnimationName)("talk2AnimationName", talk2AnimationName)(
            "talk3AnimationName", talk3AnimationName)("flipAnimationName", flipAnimationName)(
            "emotionsSlot", emotionsSlot)("emotionsVaues", emotionsVaues)("idleSlotVal", idleSlotVal)(
            "heartsSlotVal", heartsSlotVal)("greetingSlotVal", greetingSlotVal)("upSlotVal", upSlotVal)(
            "flipLenght", flipLenght)("_masterElmnt", _masterElmnt)(
            "_introductionGameScenario", _introductionGameScenario)("downPosition", downPosition);
    }

    void StartStage(float delay, bool isLast);
    engine::Routine DelayedStartStage(float delay, bool isLast);
    // Strings and callback are taken by value, so the routine does not depend on the caller's
    // copies staying alive.
    engine::Routine PlayMastersAnumation(std::string animationName, Callback callback, std::string animationSlotName,
                                         std::string animationSlotValue, bool isLoop, bool isFlip);
    engine::Routine PlayAudio(engine::AudioClipPtr audioClip, Callback callback, bool isTask, bool isShouldWait);
    // The finish is reported once, and only after the goodbye clip has ended: with a 2 s clip
    // nothing is reported 2.6 s after the closing stage wakes, and one finish has arrived by 3.6
    // s.
    engine::Routine FinishAll();
    bool Finished() const { return _finished; }

private:
    bool _finished = false;
};

// The scene's controller: the opening stage, the rounds in order, the closing stage.
class IntroductionGameScenario : public engine::Behaviour {
public:
    engine::Ref<IntroductionGameIterationMaster> iterationsMaster;
    engine::Ref<IntroductionGameIterationMaster> finishIterationsMaster;
    std::vector<engine::Ref<IntroductionGameRound>> _rounds;
    engine::Ref<CountingKit::HintDragController> hintController;
    // Counts the rounds started, so it is also the index of the next one. With two rounds it is 1
    // while the first runs and 2 while the second runs; the next call finds no round left and
    // wakes the closing stage.
    int iteration = 0;

    template <class V>
    void Fields(V& v)
    {
        v("iterationsMaster", iterationsMaster)("finishIterationsMaster", finishIterationsMaster)("_rounds", _rounds)(
            "hintController", hintController)("iteration", iteration);
    }

    CountingKit::HintDragController* HintController() const { return hintController.Get(); }
    // The next round, or the closing stage after the last.
    void OnMasterFinished();
    // A round's end advances the lesson exactly as the opening's end does, so a second call for
    // the same round would skip one.
    void OnFinishRound() { OnMasterFinished(); }

protected:
    void Start() override;
};

class ShapeElmnt;

// The round's hat: it appears, and plays its outro animations one after another.
class HatElmnt : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> _rigVisual;
    std::string apearAnimation, disapearAnimation;
    std::vector<std::string> outroAnimations;
    // Position in outroAnimations, moved on by five in a round: with ten names it goes from 0 to
    // 5. A wrong drop leaves it unchanged.
    int currentIteration = 0;
    engine::Ref<IntroductionGameRound> _introductionGameRound;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr apearSound;
    // Compared with ShapeElmnt::id, not with a position in the round's list. If it is 7 and the
    // shapes have ids 0 and 1, the round still starts, but it logs the mismatch, shows no hint and
    // waits without advancing.
    int correctId = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_rigVisual", _rigVisual)("apearAnimation", apearAnimation)("disapearAnimation", disapearAnimation)(
            "outroAnimations", outroAnimations)("currentIteration", currentIteration)(
            "_introductionGameRound", _introductionGameRound)("_audioSource", _audioSource)("apearSound", apearSound)(
            "correctId", correctId);
    }

    void ApearHat();
    void PlayOutroAnimation(bool isLoop);
    void OnCorrent();
};

// One round: the hat and its shapes appear, the task line asks, the child drags the right shape
// into the hat, and the hat's outro hands over to the next round.
class IntroductionGameRound : public engine::Behaviour {
public:
    std::vector<engine::Ref<ShapeElmnt>> _shapeElmnts;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr _taskAudio, objectApearSound, objectApearSound1;
    std::vector<engine::AudioClipPtr> outrosAudio;
    engine::Ref<HatElmnt> _hatElmnt;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    // One resting place per shape, in the order of _shapeElmnts. Shape 1 starting at (1060, 1200)
    // with a second place of (1000, 250) settles on the latter.
    std::vector<engine::Ref<engine::Transform>> downPositions;
    engine::Ref<IntroductionGameScenario> _introductionGameScenario;
    // False once the right shape is in, which ends the rearming for this round.
    bool hintEnabled = false;

    template <class V>
    void Fields(V& v)
    {
        v("_shapeElmnts", _shapeElmnts)("_audioSource", _audioSource)("_taskAudio", _taskAudio)(
            "objectApearSound", objectApearSound)("objectApearSound1", objectApearSound1)("outrosAudio", outrosAudio)(
            "_hatElmnt", _hatElmnt)("_graphicRaycaster", _graphicRaycaster)("downPositions", downPositions)(
            "_introductionGameScenario", _introductionGameScenario)("hintEnabled", hintEnabled);
    }

    void StartRound();
    void PlayTaskAudio();
    // Rearms the hint a second of real time later, while the round lives.
    void InitHint();
    // A press stops the countdown. A tap without a drag does not start it again; a shape gliding
    // home does.
    void StopHint();
    void HideShapes();
    void PrepareToFinishRound();

    engine::Routine PlayAudio(engine::AudioClipPtr audioClip, float delay, Callback callback);
    engine::Routine ShowButtonRepetition(Callback callback);
    engine::Routine ChangeRaycaster(bool isEnable);
    engine::Routine ChangeHatSkin(bool isLoop, Callback callback, float delay);
    engine::Routine SpawnShapes();
    engine::Routine StartRoundCotask();
    engine::Routine FinishRound();

protected:
    // Disabling the round must also end a pending hint wait, otherwise a hand would appear for a
    // round that has gone.
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The one second here comes before the controller's own 8 s countdown, so an idle child sees
    // the hand 9 s after the round starts and 9 s after each pass.
    engine::Routine DelayedInitHint();
    // The repeat button stays hidden throughout, so the task line cannot be asked for over the
    // outro.
    engine::Routine OutroChain();
    void RemoveRepetition();

    // Bound to PlayTaskAudio, so that method has to cope with running again after the round's
    // first playing.
    CountingKit::RepeatSubscription _repeat{this, &IntroductionGameRound::PlayTaskAudio};
};

// A shape the child drags; dropped on the hat of its id it goes in, on another hat it shakes and
// returns, anywhere else it glides back.
class ShapeElmnt : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IPointerUpHandler {
public:
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr _correctClip, _wrongClip, clickAudioClip, apearSound;
    int id = 0;
    engine::Vector3 defaultPos;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool canCheck = false;
    engine::Ref<IntroductionGameRound> parent;
    // While true the shape ignores the pointer. It holds during the shake and the way home, and
    // the right drop sets it on every shape of the round, not just the dropped one.
    bool isBusy = false;

    template <class V>
    void Fields(V& v)
    {
        // defaultPos, canCheck, parent and isBusy are left out because they are state of the
        // running round, not set-up values.
        v("_audioSource", _audioSource)("_correctClip", _correctClip)("_wrongClip", _wrongClip)(
            "clickAudioClip", clickAudioClip)("apearSound", apearSound)("id", id)("_canvasGroup", _canvasGroup);
    }

    int ID() const { return id; }
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void Apear(IntroductionGameRound* round);
    void RaycastT(engine::PointerEventData& eventData);

    engine::Routine PlayAudio(engine::AudioClipPtr audioClip);
    engine::Routine OnCorrect(HatElmnt* hatElmnt);
    engine::Routine Back(engine::Vector3 pos, float duration);
    engine::Routine BackToMain(engine::Vector3 pos, float duration);

private:
    void PlayOnce(const engine::AudioClipPtr& clip);
    engine::Tween _follow;
};

} // namespace GameContents::LantorixManagement_introduction_794187b2
