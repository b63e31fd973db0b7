/*
 * Engine components for a tap game: a scenario steps between two stages, a spawner drops leaves,
 * and the leaves answer taps. They are joined by events that all instances share: StartSpawn sets
 * the spawner going, eatLeaf carries an eaten leaf's side, and hideLeafs ends the falling once the
 * bar is full. The hint state (playHelp, timeLeft, lastLeaf) lives in the spawner, and a leaf
 * receives its spawner through Init. Each class names in its Fields template the members a visitor
 * can reach; the members left out get their values in code.
 */
#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
// The leaves game: a character idles through the intro voice, the stage zooms and fades to the
// second stage where leaves fall in pairs; a tapped leaf flies into the character's mouth on its
// side and fills the bar; a full bar fades back to the first stage and the play finishes.
#include "GameContents/kits/lantorix_kit/PointingHand.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <functional>
#include <string>
#include <vector>

using GameContents::LantorixKit::TapType2Helper;

// Declared outside the namespace, where the class itself sits, so that LeafSpawner can hold a Ref
// to it and return a pointer to it before its definition.
class LeafButton;

namespace GameContents::LantorixManagement_tap_b6103842 {

class LeafSpawner;

class FirstStage : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> _rigVisual;
    std::string smallIdleAnimation, bigIdleAnimation;

    // The calls are chained, so the visitor must return something that accepts the next key and
    // member. A member added to the class stays out of the visitor's reach until it is added here
    // too.
    template <class V>
    void Fields(V& v) { v("_rigVisual", _rigVisual)("smallIdleAnimation", smallIdleAnimation)("bigIdleAnimation", bigIdleAnimation); }

    void PlayAnimation(bool isBig);
    void ResetAnimation();
};

class SecoundStage : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Transform> sliderPosition, sliderPositionUp;
    // What one eaten leaf adds to the bar. At 0.5 two leaves fill a bar that runs from 0 to 1, at
    // 0.25 four do, and at 0 it never fills, which is logged at the start.
    float progressBarStep = 0;
    engine::Ref<engine::Transform> objectTransform;
    engine::Ref<engine::SkeletonGraphic> _rigVisual;
    std::vector<std::string> eatAnimation, idleAnimation;
    engine::Ref<engine::AudioSource> _audioSource, _audioSource1;
    engine::AudioClipPtr eatSound, repAudio;
    engine::Ref<TapType2Helper> _type2Helper;
    // Belongs to this one stage object, unlike the static events below, which are shared by all
    // instances.
    engine::Event<> endSecoundPhase;

    // Raised by a leaf when it is eaten, with its side.
    static engine::Event<int>& eatLeaf();
    // Raised when the bar is full: every leaf and the spawner listen.
    static engine::Event<>& hideLeafs();

    template <class V>
    void Fields(V& v)
    {
        v("progressBar", progressBar)("sliderPosition", sliderPosition)("sliderPositionUp", sliderPositionUp)(
            "progressBarStep", progressBarStep)("objectTransform", objectTransform)("_rigVisual", _rigVisual)(
            "eatAnimation", eatAnimation)("idleAnimation", idleAnimation)("_audioSource", _audioSource)(
            "_audioSource1", _audioSource1)("eatSound", eatSound)("repAudio", repAudio)("_type2Helper", _type2Helper);
    }

    void TurnLeafSide(int side);
    void ResetAnimation();
    void AddPointsToStatusBar(int side);
    void PlayRep();
    bool Listening() const { return _repeat.Subscribed(); }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine DelayedCloseWindow();
    void SetAnimation(const std::vector<std::string>& names, int side);
    void Listen(bool on) { _repeat.Listen(on); }
    bool _eating = false;
    // Ties the repeat press to PlayRep on this very object. Listen switches it on and off; it is
    // expected on while the leaves fall and off once the stage is over.
    CountingKit::RepeatSubscription _repeat{this, &SecoundStage::PlayRep};
};

class FunGameMainScenario : public engine::Behaviour {
public:
    engine::Ref<FirstStage> firstStageGO;
    engine::Ref<SecoundStage> secoundStageGO;
    engine::Ref<engine::CanvasGroup> firstBlackScreen, secoundBlackScreen;
    engine::Ref<engine::AudioSource> _audio;
    engine::AudioClipPtr introSound, outroSound, fadeSound;
    float scaleFactor = 0;

    // Raised 0.5 s after the second stage is shown; the spawner listens.
    static engine::Event<>& StartSpawn();

    template <class V>
    void Fields(V& v)
    {
        v("firstStageGO", firstStageGO)("secoundStageGO", secoundStageGO)("firstBlackScreen", firstBlackScreen)(
            "secoundBlackScreen", secoundBlackScreen)("_audio", _audio)("introSound", introSound)("outroSound", outroSound)(
            "fadeSound", fadeSound)("scaleFactor", scaleFactor);
    }

    void PrepareSecoundStage();
    void FinishSecoundStage();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    using Callback = std::function<engine::Routine()>;
    // The parameters are taken by value because a coroutine keeps its own copies across a wait,
    // where a reference could outlive its target. The callback returns a routine, so the step
    // after the clip can wait as well.
    engine::Routine PlayAudio(float delay, engine::AudioClipPtr audioClip, Callback callback);
    engine::Routine ChangeStageFromFirst();
    engine::Routine ChangeStageFromSecound();
    engine::Routine GameOver();
    bool _subscribed = false;
};

class LeafSpawner : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> leaf;
    engine::Ref<engine::Transform> parent;
    // Both leaves of a pair use one index, so entries at the same index belong together and the
    // lists need equal lengths. With lefts at x 400 and 500 and rights at 1400 and 1500, a pair is
    // 1000 apart at either index.
    std::vector<engine::Ref<engine::Transform>> rightSpawnpoint, leftSpawnpoint;
    engine::Ref<engine::Transform> mouthRightTransform, mouthLeftTransform, downPosition;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    bool canSpawn = false;
    // The leaf that holds the hint, which is not always the newest leaf: the hint alternates
    // between right and left from pair to pair.
    engine::Ref<LeafButton> lastLeaf;
    // False while a leaf is being eaten, true again once the eat sound has ended.
    bool playHelp = false;
    // Seconds until the hint shows. Eating a leaf puts it back to 8 before it runs down again.
    float timeLeft = 8;

    template <class V>
    void Fields(V& v)
    {
        v("leaf", leaf)("parent", parent)("rightSpawnpoint", rightSpawnpoint)("leftSpawnpoint", leftSpawnpoint)(
            "mouthRightTransform", mouthRightTransform)("mouthLeftTransform", mouthLeftTransform)(
            "downPosition", downPosition)("_graphicRaycaster", _graphicRaycaster);
    }

    void CanSpawn();
    void CantSpawn();
    void StopCount();
    void StartCount();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Routine SpawnLoop();
    LeafButton* Create(engine::Transform* at, int side, engine::Transform* mouth);
    void Listen(bool on);
    bool _listening = false;
};

} // namespace GameContents::LantorixManagement_tap_b6103842

class LeafButton : public engine::Behaviour {
public:
    bool isClcked = false;
    int id = 0;
    engine::Ref<engine::Transform> objectMouth, downTransform;
    engine::Ref<engine::Image> img;
    std::vector<std::shared_ptr<engine::Sprite>> colors;
    std::vector<engine::AudioClipPtr> audios;
    engine::Ref<engine::AudioSource> _audioSource, _audioPopSource;
    bool isPressed = false;
    // 0 for the left leaf, 1 for the right; eatLeaf passes the same number on.
    int side = 0;
    std::vector<float> delayArray;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    // The spawner itself, whereas LeafSpawner::parent is a Transform.
    engine::Ref<GameContents::LantorixManagement_tap_b6103842::LeafSpawner> parent;
    engine::Ref<TapType2Helper> Type2Helper;

    template <class V>
    void Fields(V& v)
    {
        v("isClcked", isClcked)("img", img)("colors", colors)("audios", audios)("_audioSource", _audioSource)(
            "_audioPopSource", _audioPopSource)("delayArray", delayArray)("_canvasGroup", _canvasGroup)(
            "Type2Helper", Type2Helper);
    }

    // Hands over the scene objects that a leaf made from the template cannot name itself; Fields
    // leaves them out for the same reason.
    void Init(engine::GraphicRaycaster* graphicRaycaster, engine::Transform* target, engine::Transform* downTarget,
              int leafSide, GameContents::LantorixManagement_tap_b6103842::LeafSpawner* spawner);
    // Registered under this name as a string in Register.cpp, so a rename has to be made in both
    // places. A second press on the same leaf must not count.
    void PressBtn();
    void DisableButton();

protected:
    void OnDisable() override;

private:
    engine::Routine MoveTO(float delay);
    engine::Routine EatLeaf();
    engine::RoutineHandle _fall;
    engine::Tween _move;
    bool _listening = false;
};
