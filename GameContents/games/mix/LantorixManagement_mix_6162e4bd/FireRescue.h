/*
 * Declares the helicopter, the trees and the three kinds of stage of a fire-rescue game. Each
 * stage takes prepare, start and end calls from IStage and holds a reference to the runner, which
 * it moves on when it closes. The helicopter knows its stage only as a parent, a tree knows only
 * the helicopter, and a forest gathers the reports of its trees. Forest and puzzle stages also
 * subscribe to the repeat press, which replays the task voice.
 */
#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lantorix_kit/IStage.h"
#include "GameContents/kits/lantorix_kit/MainMixScenario.h"
#include "GameContents/kits/lantorix_kit/PointingHand.h"
#include "GameContents/kits/lantorix_kit/SnapPuzzle.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/GraphicRaycaster.h"

#include <string>
#include <vector>

namespace GameContents::LantorixManagement_mix_6162e4bd {

using LantorixKit::IStage;
using LantorixKit::MainMixScenario;
using LantorixKit::MixType1Helper;

class ForestScenario;

// The helicopter: dragged sideways over the forest it sprays water; at the lake it only flies
// its animation down for water and then ends its stage.
class HelicopterElmnt : public engine::Behaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IPointerUpHandler,
                        public engine::IDropHandler {
public:
    engine::Ref<engine::SkeletonGraphic> _rigVisual;
    // Animation names that a scene may override through Fields; they have to exist in the skeleton
    // data.
    std::string idleAnimation = "idle", flyOnLakeAnimation = "lake";
    // Chooses the behaviour in Init: set, the flight plays once and ends the stage; clear, the
    // helicopter idles and can be dragged. StopPlayer also sets it at run time to block further
    // dragging.
    bool isOnLake = false;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<MixType1Helper> mixType1Helper;
    engine::Ref<engine::Behaviour> parent; // the stage that initialised it, an IStage
    // Read by each tree every frame; true only between the start of a drag and its release, or
    // until StopPlayer.
    bool isStartingWater = false;
    // Public because the forest stops the particles itself when its round finishes.
    engine::Ref<engine::ParticleSystem> particles;

    // parent and isStartingWater are left out, as Init and the drag handlers set them at run time.
    template <class V>
    void Fields(V& v)
    {
        v("_rigVisual", _rigVisual)("idleAnimation", idleAnimation)("flyOnLakeAnimation", flyOnLakeAnimation)(
            "isOnLake", isOnLake)("_audioSource", _audioSource)("mixType1Helper", mixType1Helper)("particles", particles);
    }

    // Expects a stage that implements IStage; with another Behaviour the flight would complete
    // without ending anything.
    void Init(engine::Behaviour* stage);
    void StopPlayer();
    void NextStep();
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrop(engine::PointerEventData& eventData) override;

private:
    void HideWater();
    void RestartHint();
};

// A burning tree: lit by its forest's start signal, doused once while the spraying helicopter
// passes strictly between its sides.
class TreeElmnt : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> _rigVisual;
    std::string smallFireAniation = "small", bigFireAniation = "big", smallFireOffAniation = "small_off",
                bigFireOffAniation = "big_off", treeAnimation = "tree";
    // The tree polls the helicopter's flag and x position, so the helicopter needs no list of
    // trees.
    engine::Ref<HelicopterElmnt> _helicopterElmnt;
    // Even values name the fire or tree to be shown next, odd ones what is showing: 0 and 1 big
    // fire, 2 and 3 small fire, 4 and 5 the plain tree. A scene picks the start, so 0 gives a tree
    // that one pass reduces to a small fire and 2 one that it puts out.
    int stateID = 0;
    // Only their x counts, and the left one must be smaller, or no position lies between them.
    engine::Ref<engine::Transform> leftSide, rightSide;
    // Goes from false to true once and is not reset, so a stage cannot be replayed with the same
    // trees.
    bool isDone = false;

    template <class V>
    void Fields(V& v)
    {
        v("_rigVisual", _rigVisual)("smallFireAniation", smallFireAniation)("bigFireAniation", bigFireAniation)(
            "smallFireOffAniation", smallFireOffAniation)("bigFireOffAniation", bigFireOffAniation)(
            "treeAnimation", treeAnimation)("_helicopterElmnt", _helicopterElmnt)("stateID", stateID)(
            "leftSide", leftSide)("rightSide", rightSide);
    }

    engine::EventAccessor<> isDoneAction() { return engine::EventAccessor(_done); }
    void OnInit();
    engine::Routine ChangeState();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Raised at most once per tree, since isDone blocks a second dousing.
    engine::Event<> _done;
};

// A forest stage: its voices, then play until every tree is doused (or, as an intro, only its
// voice while the trees burn).
class ForestScenario : public engine::Behaviour, public IStage {
public:
    engine::Ref<engine::AudioSource> _audioSource, _bgAudioSource;
    // The forest skips a missing intro voice and goes on to the task voice, which is also the one
    // a repeat press replays.
    engine::AudioClipPtr introAudio, outroAudio, taskAudio;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    engine::Ref<MainMixScenario> _mainMixScenario;
    engine::Ref<HelicopterElmnt> _helicopterElmnt;
    std::vector<engine::Ref<TreeElmnt>> _treeElmnts;
    bool IsIntro = false;
    // Stops the background sound once all trees are doused and keeps the stage on screen after its
    // round.
    bool IsLastStage = false;

    template <class V>
    void Fields(V& v)
    {
        v("_audioSource", _audioSource)("_bgAudioSource", _bgAudioSource)("introAudio", introAudio)(
            "outroAudio", outroAudio)("taskAudio", taskAudio)("_graphicRaycaster", _graphicRaycaster)(
            "_mainMixScenario", _mainMixScenario)("_helicopterElmnt", _helicopterElmnt)("_treeElmnts", _treeElmnts)(
            "IsIntro", IsIntro)("IsLastStage", IsLastStage);
    }

    // Raised when a forest stage starts; every active tree listens.
    static engine::EventAccessor<> StartAnimation();
    static void RaiseStartAnimation();

    void PrepareStage() override;
    void StartStage() override;
    void EndStage() override;
    void PlayHelp();
    // Takes no argument because any tree may call it; it looks through the whole list each time.
    void CheckFinishStage();
    bool Ended() const { return _ended; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine PlayAudio(engine::AudioClipPtr clip);
    engine::Routine Flow();
    engine::Routine RepeatFlow();
    engine::Routine OutroFlow();
    engine::Routine FinishRound();
    void StartRound();
    void Listen(bool on) { _repeat.Listen(on); }
    CountingKit::RepeatSubscription _repeat{this, &ForestScenario::PlayHelp};
    // Becomes true in FinishRound, that is after the outro voice and not when the last tree is
    // doused.
    bool _ended = false;
};

// A lake stage: the helicopter flies down for water and the stage ends with that animation.
class LakeScenario : public engine::Behaviour, public IStage {
public:
    engine::Ref<engine::AudioSource> _audioSource, _bgAudioSource;
    // Optional: without it the round starts directly inside StartStage.
    engine::AudioClipPtr introAudio;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    engine::Ref<MainMixScenario> _mainMixScenario;
    // Needs isOnLake set. Otherwise Init plays the idle loop, no completion callback is attached
    // and EndStage is never reached from the flight.
    engine::Ref<HelicopterElmnt> _helicopterElmnt;

    template <class V>
    void Fields(V& v)
    {
        v("_audioSource", _audioSource)("_bgAudioSource", _bgAudioSource)("introAudio", introAudio)(
            "_graphicRaycaster", _graphicRaycaster)("_mainMixScenario", _mainMixScenario)(
            "_helicopterElmnt", _helicopterElmnt);
    }

    void PrepareStage() override;
    void StartStage() override;
    // Called by the helicopter and not by a player action; unlike the forest's version it closes
    // the round itself.
    void EndStage() override;

private:
    engine::Routine PlayAudio(engine::AudioClipPtr clip, float delay);
    engine::Routine FinishRound();
    void StartRound();
    bool _ended = false;
};

// The puzzle stage: the helicopter assembled from its pieces.
class PuzzleGameScenario : public LantorixKit::PuzzleBoard, public IStage {
public:
    engine::Ref<MainMixScenario> _mainMixScenario;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr introAudio, outroAudio, taskAudio;

    template <class V>
    void Fields(V& v)
    {
        // The board's own fields are visited first, so the stage adds to them and does not replace
        // them.
        PuzzleBoard::Fields(v);
        v("_mainMixScenario", _mainMixScenario)("_audioSource", _audioSource)("introAudio", introAudio)(
            "outroAudio", outroAudio)("taskAudio", taskAudio);
    }

    void PrepareStage() override;
    void StartStage() override;
    void EndStage() override;
    // The board's signal that the last piece is in place is what ends the stage; no other
    // condition is checked.
    void OnAllPlaced() override { EndStage(); }
    void PlayHelp();

protected:
    void OnDestroy() override;

private:
    engine::Routine PlayAudio(engine::AudioClipPtr clip);
    engine::Routine Flow();
    engine::Routine RepeatFlow();
    engine::Routine StartRound();
    engine::Routine EndFlow();
    void Listen(bool on) { _repeat.Listen(on); }
    CountingKit::RepeatSubscription _repeat{this, &PuzzleGameScenario::PlayHelp};
    // Set as soon as the ending begins, before the outro, which is earlier than in the forest.
    bool _ended = false;
};

} // namespace GameContents::LantorixManagement_mix_6162e4bd
