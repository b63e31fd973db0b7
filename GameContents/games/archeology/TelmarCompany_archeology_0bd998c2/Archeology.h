/*
 * Declares the parts of a two-stage dig and the state they share. CrackController handles the taps
 * on one rock and reports to GameController, which plays the voices and switches stages.
 * GameStage2Controller then takes over with SideBarController, which keeps the remaining finds in
 * a column, while HintController serves both stages as the idle hand. The Fields templates list
 * the values a visitor can reach; progress counters and flags are not among them and start from
 * their initialisers.
 */
#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/board_game_kit/IdleHintNotifier.h"
#include "GameContents/kits/game_controller_base/DragAndDropSystem.h"
#include "GameContents/kits/game_controller_base/DragConditions.h"
#include "GameContents/kits/game_controller_base/GameControllerBase.h"
#include "GameContents/kits/game_controller_base/IdleHint.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>
#include <vector>

namespace engine {
class CanvasGroup;
class Camera;
} // namespace engine

namespace GameContents::TelmarCompany_archeology_0bd998c2 {

// The board-game kit's idle hand, also the one a touch on a find resets.
class HintController : public BoardGameKit::IdleHintNotifier, public GameControllerKit::IIdleHint {
public:
    void ResetTimer() override { IdleHintNotifier::ResetTimer(); }
    // The shared idle hand if it is of this type, otherwise null, so callers have to check.
    static HintController* Live();

protected:
    void Awake() override;
    void OnDestroy() override;
};

class GameController;
class GameStage2Controller;

// One rock: four hammer blows open it, one more tap (once every rock is open and the voices
// are done) brushes its find clean.
class CrackController : public engine::Behaviour, public engine::IMouseHandler {
public:
    engine::AudioClipPtr tapBeatSound, brushSound, findItemSound;
    std::vector<engine::Ref<engine::SpriteRenderer>> cracks;
    engine::Ref<engine::SkeletonAnimation> hammer;
    engine::Ref<engine::SpriteRenderer> hole, dirt, bone;
    engine::Ref<engine::SkeletonAnimation> brush, smoke, stone;
    // 1 to 4 is the number of the next hammer blow, 5 means open and waiting for the brush, and 6
    // means brushed or being brushed.
    int crackStage = 1;
    bool _isBusy = false;
    // Set when the brushing is over, and also on the rock whose blow brings the open count to
    // four; CrackEndedAsync then clears it.
    bool isComplite = false;
    bool isCompliteStepOne = false;

    template <class V>
    void Fields(V& v)
    {
        v("tapBeatSound", tapBeatSound)("brushSound", brushSound)("findItemSound", findItemSound)("cracks", cracks)(
            "hammer", hammer)("hole", hole)("dirt", dirt)("bone", bone)("brush", brush)("smoke", smoke)("stone", stone);
    }

    // Still true at stage 5: whether an open rock may be brushed is decided inside Tap.
    bool IsInteractable() const { return crackStage < 6; }
    bool IsBusy() const { return _isBusy; }
    // The rock's own sprite: its flag.
    engine::SpriteRenderer* Flag() const;
    void OnMouseDown() override;

protected:
    void Start() override;

private:
    engine::Routine Tap();
};

// Stage one: the intro, the flags, the cracking and the brushing, the voices between them and
// the change into stage two.
class GameController : public engine::Behaviour {
public:
    // Null until the controller's Start has run and again after it is destroyed.
    static GameController* Instance();

    // Counts brushed rocks, while cracksEnded counts opened ones. Each triggers its next step on
    // reaching exactly 4.
    int countGameEnded = 0;
    int cracksEnded = 0;
    // True through the whole chain of voices between cracking and brushing, including the moments
    // when isPlayingSound is false.
    bool waitingSounds = false;
    engine::AudioClipPtr bgMusic, intro1Sound, task1Sound;
    engine::AudioClipPtr foundSound, outro1Sound, round2Intro, round2Task;
    engine::AudioClipPtr flagShowingSound, stage2WaitingSound, game2IntroSound, game2TaskSound;
    // The voice that a repeat press plays again; while it is null, presses do nothing.
    engine::AudioClipPtr currentClip;
    std::vector<engine::Ref<engine::SceneObject>> backGrounds;
    std::vector<engine::Ref<CrackController>> crackControllers;
    engine::Ref<engine::SceneObject> bones;
    engine::Ref<engine::CanvasGroup> black;
    engine::Ref<HintController> hint;
    bool _isStageChenging = false;
    // Follows PlayTaskSoundAsync only. A replay does not set it, so rocks can be tapped while the
    // task is repeated.
    bool isPlayingSound = false;
    // Not listed in Fields: Start looks it up on the bones object.
    engine::Ref<GameStage2Controller> gameStage2;

    template <class V>
    void Fields(V& v)
    {
        v("bgMusic", bgMusic)("intro1Sound", intro1Sound)("task1Sound", task1Sound)("foundSound", foundSound)(
            "outro1Sound", outro1Sound)("round2Intro", round2Intro)("round2Task", round2Task)(
            "flagShowingSound", flagShowingSound)("stage2WaitingSound", stage2WaitingSound)(
            "game2IntroSound", game2IntroSound)("game2TaskSound", game2TaskSound)("backGrounds", backGrounds)(
            "crackControllers", crackControllers)("bones", bones)("black", black)("hint", hint);
    }

    bool IsPlayingSound() const { return isPlayingSound; }
    HintController* Hint() const;
    engine::Routine PlayTaskSoundAsync(engine::AudioClipPtr clip, bool showRepeatBBtnAfter);
    void CrackEnded();
    void StageChanging();
    void OnTapHintShouldBeShown();
    void OnRepetitionClicked();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Opening();
    engine::Routine CrackEndedAsync();
    engine::Routine StageChangingAsync();
    engine::Routine Replay();
    CountingKit::RepeatSubscription _repeat{this, &GameController::OnRepetitionClicked};
};

// One laid-out place of the bar's column.
struct PositionAndLocalScale {
    // In pixels, with y counted upwards from the bottom of the screen, as the layout starts at the
    // full height and works down.
    engine::Vector3 ScreenPosition;
    engine::Vector3 WorldPosition;
    engine::Vector3 LocalScale;
};

// The bar at the right edge that keeps the remaining finds in a column and closes the gaps.
class SideBarController : public engine::Behaviour {
public:
    engine::AudioClipPtr objectGoingToShelf;
    // Used twice: as the pause between two finds setting off, and as the interval at which a
    // layout checks whether a drag has ended.
    float delayBetweenActions = 0.25f;
    float moveAnimDuration = 0.5f;
    // Paired by index with itemBoxColliders, so an entry has to be added or removed in both lists
    // at once.
    std::vector<engine::Ref<GameControllerKit::DragAndDropSystem>> items;
    std::vector<engine::Ref<engine::BoxCollider2D>> itemBoxColliders;
    engine::Ref<engine::SpriteRenderer> background;
    float yOffset = 0.5f;
    float heightOffsetPercentage = 7.5f;

    template <class V>
    void Fields(V& v)
    {
        v("objectGoingToShelf", objectGoingToShelf)("delayBetweenActions", delayBetweenActions)(
            "moveAnimDuration", moveAnimDuration)("items", items)("itemBoxColliders", itemBoxColliders)(
            "background", background)("yOffset", yOffset)("heightOffsetPercentage", heightOffsetPercentage);
    }

    const std::vector<engine::Ref<GameControllerKit::DragAndDropSystem>>& draggableItems() const { return items; }
    bool ExistItems() const { return !items.empty() && !itemBoxColliders.empty(); }
    bool CurrentDrag() const;
    // Moves the bar to the view's right edge (once).
    void Place();
    std::vector<PositionAndLocalScale> GetItemPositions() const;
    void ApplyItemPositions(std::vector<PositionAndLocalScale> positions);
    // Drops the find and every destroyed entry from both lists.
    void Remove(engine::SceneObject* find);
    bool Laying() const { return _layingOut; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Apply(std::vector<PositionAndLocalScale> positions, std::shared_ptr<bool> cancelled);
    // The cancel flag of the latest layout run, null before the first one. The run shares
    // ownership, so it can still read its flag after a newer run has replaced this pointer.
    std::shared_ptr<bool> _tcs;
    bool _placed = false;
    // Stays true from the start of a run until the latest run ends, as a cancelled run does not
    // clear it.
    bool _layingOut = false;
};

// Stage two: the finds from the bar onto their numbered places, then the closing voice and
// the finish.
class GameStage2Controller : public GameControllerKit::GameControllerBase {
public:
    engine::Ref<SideBarController> sideBarController;
    engine::AudioClipPtr game2OutroSound;
    std::vector<engine::Ref<engine::Transform>> targetItems;
    // Set as soon as the ending begins, which also shuts off repeat presses; _finished follows
    // only after the closing voice and a one second pause.
    bool isFinish = false;
    engine::Ref<GameController> controller;
    engine::Ref<engine::Transform> panel;
    // Measured from the sprite of the bar's first child; it stays 0 without one, and the hint's
    // lower limit is then the panel's centre.
    float sidePanelHeight = 0;

    template <class V>
    void Fields(V& v)
    {
        GameControllerBase::Fields(v);
        v("sideBarController", sideBarController)("game2OutroSound", game2OutroSound)("targetItems", targetItems);
    }

    bool IsFinish() const { return isFinish; }
    void SetController(GameController* c) { controller = c; }
    void NextIteration();
    void StartHintChecking();
    void OnDragHintShouldBeShown();
    void RemoveCurrentObject(engine::SceneObject* find) override;
    void EndGameHandler() override;
    bool Finished() const { return _finished; }

protected:
    void OnGameStart() override;
    void OnGameDestroy() override;

private:
    engine::Routine Removing(engine::Ref<engine::SceneObject> find);
    engine::Routine Ending();
    // Exists from construction, so OnGameDestroy can write to it without a check, unlike the side
    // bar's flag.
    std::shared_ptr<bool> _tcs = std::make_shared<bool>(false);
    bool _finished = false;
};

} // namespace GameContents::TelmarCompany_archeology_0bd998c2
