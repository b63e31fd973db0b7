#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
// The bird tree jump game: the left and right buttons make the bird hop onto the branch on that
// side of the next tree part while the tree steps down. A plain branch scores; an empty side or
// a spike ends the play; a breakable branch scores but breaks 2 s after the landing unless the
// bird has jumped on. The popup shows the score and the best score with Restart and Back. The
// game never finishes: the popup's Back or the shell's back button leaves it.
#include "GameContents/games/tap/LantorixManagment_tap_ee367c62/Branches.h"
#include "GameContents/games/tap/LantorixManagment_tap_ee367c62/Scenery.h"
#include "GameContents/kits/lantorix_kit/PointingHand.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace GameContents::LantorixManagment_tap_ee367c62 {

using LantorixKit::BirdHelper;

class BirdGameEventHandler;

// The two jump buttons and the jump itself; it sits on the bird, whose transform it moves.
class ControlButtonsHandler : public engine::Behaviour {
public:
    engine::Ref<engine::Button> leftButton, rightButton;
    engine::Ref<engine::Transform> leftBranch, rightBranch;
    float jumpPower = 2;
    int numJumps = 2;
    float jumpDuration = 0.5f;
    engine::Vector3 defaultPos;
    engine::Event<> OnJumpStarted;
    // 0 left, 1 right.
    engine::Event<int> OnJumpEnded;

    template <class V>
    void Fields(V& v)
    {
        v("leftButton", leftButton)("rightButton", rightButton)("leftBranch", leftBranch)("rightBranch", rightBranch)(
            "jumpPower", jumpPower)("numJumps", numJumps)("jumpDuration", jumpDuration);
    }

    void OnLeftButton() { Jump(0); }
    void OnRightButton() { Jump(1); }
    void ActivateButtons();
    void DeactivateButtons();
    void ResetPos();
    bool ButtonsActive() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Jump(int side);
    // Cleared when a landing's listeners turn the buttons off: the play has ended there.
    bool _activateAfterLanding = false;
    bool _wired = false;
};

// The bird's animations and its fall.
class BirdStateHandler : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> fallPos;
    engine::Ref<engine::SkeletonGraphic> animator;
    engine::Ref<engine::AudioSource> birdAudioSource;
    engine::AudioClipPtr failAudio, fallAudio;
    float fallDuration = 0.5f;
    std::string failName, fallName, jumpName, idleName, faceIdleName;

    template <class V>
    void Fields(V& v)
    {
        v("fallPos", fallPos)("animator", animator)("birdAudioSource", birdAudioSource)("failAudio", failAudio)(
            "fallAudio", fallAudio)("fallDuration", fallDuration)("failName", failName)("fallName", fallName)(
            "jumpName", jumpName)("idleName", idleName)("faceIdleName", faceIdleName);
    }

    void Idle();
    void FaceIdle();
    void Jump();
    void SetFall();
    void SetFail();
    void DoFall();
    void Stop();

private:
    // Clears the tracks and builds the skeleton and its animation state anew.
    engine::AnimationState* Fresh();
    void Play(const engine::AudioClipPtr& clip);
};

class BirdScoreCounter : public engine::Behaviour {
public:
    engine::Ref<BackgroundChanger> backgroundChanger;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<BranchSpawner> spawner;
    int perScore = 1;
    int breakableScore = 90;
    int spikeScore = 350;
    int stepToHappySound = 50;
    int stepToChangeBack = 200;
    int happyScore = 0;
    int changeBackScore = 0;
    bool isBreakable = false, isSpike = false;
    int Score = 0;

    template <class V>
    void Fields(V& v)
    {
        v("backgroundChanger", backgroundChanger)("scoreText", scoreText)("spawner", spawner)("perScore", perScore)(
            "breakableScore", breakableScore)("spikeScore", spikeScore)("stepToHappySound", stepToHappySound)(
            "stepToChangeBack", stepToChangeBack);
    }

    void ResetScore();
    void ScoreUp();
    void SetText();
};

class BirdGameOverPopup : public engine::Behaviour {
public:
    engine::Ref<BranchSpawner> branchSpawner;
    engine::Ref<BirdGameEventHandler> birdGameEventHandler;
    engine::Ref<BirdScoreCounter> scoreCounter;
    engine::Ref<engine::Transform> popup;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr finalAudio, finalBestAudio, buttonAudio;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> backButton, restartButton;
    engine::Ref<engine::Text> scoreText, bestText;
    float showDuration = 0.5f;
    std::string best = "BEST ";
    int bestScore = 0;

    template <class V>
    void Fields(V& v)
    {
        v("branchSpawner", branchSpawner)("birdGameEventHandler", birdGameEventHandler)("scoreCounter", scoreCounter)(
            "popup", popup)("audioSource", audioSource)("finalAudio", finalAudio)("finalBestAudio", finalBestAudio)(
            "buttonAudio", buttonAudio)("canvasGroup", canvasGroup)("backButton", backButton)(
            "restartButton", restartButton)("scoreText", scoreText)("bestText", bestText)("showDuration", showDuration)(
            "best", best);
    }

    void Init();
    void ShowPopup();
    void Restart();
    void Back();

private:
    void Play(const engine::AudioClipPtr& clip);
    void Wire(bool on);
    bool _wired = false;
};

// The play: its start, the voices, the hint hands, the jumps and their landings, the game over.
class BirdGameEventHandler : public engine::Behaviour {
public:
    engine::Ref<StartTreeMovement> startTreeMovement;
    engine::Ref<BirdGameOverPopup> popup;
    engine::Ref<BirdScoreCounter> scoreCounter;
    engine::Ref<BirdStateHandler> birdState;
    engine::Ref<BranchSpawner> branchSpawner;
    engine::Ref<ControlButtonsHandler> controlButtons;
    engine::Ref<engine::AudioSource> speakerAudioSource, jumpAudioSource;
    engine::AudioClipPtr taskAudio, introAudio;
    std::vector<engine::AudioClipPtr> jumpAudios;
    std::vector<engine::Ref<TreeMovement>> treeMovements;
    std::vector<engine::Ref<BirdHelper>> helpers;
    engine::RoutineHandle breakCotask;
    bool isJumped = false;
    bool isPlaying = false;

    template <class V>
    void Fields(V& v)
    {
        v("startTreeMovement", startTreeMovement)("popup", popup)("scoreCounter", scoreCounter)("birdState", birdState)(
            "branchSpawner", branchSpawner)("controlButtons", controlButtons)("speakerAudioSource", speakerAudioSource)(
            "jumpAudioSource", jumpAudioSource)("taskAudio", taskAudio)("introAudio", introAudio)("jumpAudios", jumpAudios)(
            "treeMovements", treeMovements)("helpers", helpers);
    }

    void StartGame();
    void JumpStarted();
    void HandleJumpResult(int branchId);
    void GameOver();
    void RepeatTask();
    engine::Routine HelperStart();
    engine::Routine PlaySpeakerAudio(engine::AudioClipPtr audioClip, engine::AudioClipPtr secondAudio);
    engine::Routine WaitForBreak(engine::Ref<BranchState> branch);

    // RepeatTask listens to the repetition press.
    bool Listening() const { return _repeat.Subscribed(); }
    // A play is under way (from its start to its game over).
    bool InPlay() const { return _inPlay; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StartHints();
    void StopHands();
    void Listen(bool on) { _repeat.Listen(on); }
    void WireJumps(bool on);
    bool _wiredJumps = false, _inPlay = false;
    CountingKit::RepeatSubscription _repeat{this, &BirdGameEventHandler::RepeatTask};
    // Grows at every game over: hint sequences of an ended play arm nothing.
    int _hintSequence = 0;
    engine::RoutineHandle _voice;
};

} // namespace GameContents::LantorixManagment_tap_ee367c62
