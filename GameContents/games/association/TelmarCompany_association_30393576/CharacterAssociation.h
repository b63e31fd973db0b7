/*
 * Declares the two halves of a three-round picking game. A tapped Players object plays its own
 * wrong or right reaction and reports a right pick through an event that carries itself.
 * PlayerController holds the round state (stage, winPlayer, busy), the clips and the scene
 * objects, and moves from one round to the next. The two refer to each other: a character through
 * controller, the controller through its players list.
 */
#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/board_game_kit/IdleHintNotifier.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsCallbacks.h"

#include <array>
#include <vector>

namespace GameContents::TelmarCompany_association_30393576 {

using HintController = BoardGameKit::IdleHintNotifier;

// Declared ahead because Players holds a Ref to it, while the full class below in turn names
// Players.
class PlayerController;

// One character: tapped, it wobbles (wrong) or jumps to the target spot and plays its action.
class Players : public engine::Behaviour, public engine::IMouseHandler {
public:
    engine::AudioClipPtr wrongClickSound, getSound;
    std::vector<engine::AudioClipPtr> roundOutroSound;
    engine::AudioClipPtr WinSound;
    engine::Ref<PlayerController> controller;
    engine::Ref<engine::Transform> winTarget;
    // The character's own number, set in the scene. It identifies the character whatever its place
    // in the players list or on screen.
    int playerCount = 0;
    bool _isBusy = false;
    // Left out of Fields together with _isBusy, so both are runtime state and not scene data.
    engine::Vector3 startScale{1, 1, 1};

    template <class V>
    void Fields(V& v)
    {
        v("wrongClickSound", wrongClickSound)("getSound", getSound)("roundOutroSound", roundOutroSound)(
            "WinSound", WinSound)("controller", controller)("winTarget", winTarget)("playerCount", playerCount);
    }

    // Hands out an accessor and not the event, which stays private to this class. The argument
    // tells a listener which character was picked.
    engine::EventAccessor<Players*> OnRightCharacterClicked() { return engine::EventAccessor(_right); }
    void EnableInteraction(bool on);
    void OnMouseDown() override;

private:
    engine::Routine Wrong();
    engine::Routine Right();
    engine::Event<Players*> _right;
};

// The three rounds: characters drop in, a voice sets the task, the right one is picked, the
// others leave, the background changes and the three come back in new places.
class PlayerController : public engine::Behaviour {
public:
    engine::AudioClipPtr bgMusic, introSound;
    std::vector<engine::AudioClipPtr> roundIntroSound, roundTaskSound;
    engine::AudioClipPtr changeSceneSound, characterDisappearSound;
    std::vector<engine::Ref<engine::SkeletonAnimation>> players;
    std::vector<engine::Ref<engine::SceneObject>> backGrounds;
    engine::Ref<engine::SceneObject> particleSnow, particleRain;
    engine::Ref<HintController> hint;
    int winPlayer = 1;
    // Counts from 1, so a per-round list is read at stage - 1: round two uses entry 1.
    int stage = 1;
    bool busy = false;
    // A different array from startPos below; the names differ only in the case of one letter.
    std::array<engine::Vector3, 3> startpos{};
    engine::AudioClipPtr currentTaskClip;
    std::array<engine::Vector3, 3> startPos{};

    template <class V>
    void Fields(V& v)
    {
        v("bgMusic", bgMusic)("introSound", introSound)("roundIntroSound", roundIntroSound)(
            "roundTaskSound", roundTaskSound)("changeSceneSound", changeSceneSound)(
            "characterDisappearSound", characterDisappearSound)("players", players)("backGrounds", backGrounds)(
            "particleSnow", particleSnow)("particleRain", particleRain)("hint", hint);
    }

    void ShowPlayers();
    void StageChanging();
    void OnTapHintShouldBeShown();
    void OnRepetitionClicked();
    // Takes a zero-based place in players, not a playerCount.
    Players* PlayerAt(int i) const;
    HintController* Hint() const;
    bool Finished() const { return _finished; }
    void MarkFinished() { _finished = true; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Opening();
    engine::Routine Showing();
    engine::Routine Changing();
    engine::Routine Replay();
    engine::Routine PlayTaskSoundAsync(engine::AudioClipPtr clip, bool showRepeatAfterSound);
    void OnRightCharacterClicked(Players* player);
    void Colliders(bool on);
    void Listen(bool on) { _repeat.Listen(on); }
    // Bound to this object and its handler when the controller is constructed; Listen switches it
    // on and off.
    CountingKit::RepeatSubscription _repeat{this, &PlayerController::OnRepetitionClicked};
    bool _finished = false;
};

} // namespace GameContents::TelmarCompany_association_30393576
