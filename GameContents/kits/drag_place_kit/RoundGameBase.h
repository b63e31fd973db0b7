#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/drag_place_kit/DraggableItem.h"
#include "GameContents/kits/drag_place_kit/GameSettings.h"
#include "GameContents/kits/drag_place_kit/Hint.h"
#include "GameContents/kits/drag_place_kit/RightPanel.h"
#include "GameContents/kits/drag_place_kit/Slot.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace GameContents::DragPlaceKit {

// How a marker gives a place: by its local position copied as the placed object's own local
// position (which takes for granted that the two share a parent), or by its world position.
enum class MarkerPlace { LocalPosition, WorldPosition };

// What the round-based placing games' controllers share: a scene group and a card panel that
// slide in and out between their markers, the round's cards with their touch events, the task
// voice with the megaphone and the repetition button, the idle hand and its timer, and the
// music. Each game fills its rounds, judges the drops and says where the hand points.
class RoundGameBase : public engine::Behaviour {
public:
    static constexpr float AppearDuration = 2.0f;

    engine::Ref<engine::Transform> _canvas, _sceneContent;
    engine::Ref<engine::Transform> _appearScenePosition, _showScenePosition, _hideScenePosition;
    engine::Ref<engine::Transform> _appearPanelPosition, _showPanelPosition, _hidePanelPosition;
    engine::Ref<engine::Transform> _panel, _itemsParent;
    std::vector<engine::Ref<engine::Transform>> _itemPositions;
    // A game whose panel is a component of its own moves it and makes its items through it; the
    // panel fields above then stay empty.
    engine::Ref<RightPanel> _rightPanel;

    template <class V>
    void Fields(V& v)
    {
        v("_canvas", _canvas)("_sceneContent", _sceneContent)("_appearScenePosition", _appearScenePosition)(
            "_showScenePosition", _showScenePosition)("_hideScenePosition", _hideScenePosition)(
            "_appearPanelPosition", _appearPanelPosition)("_showPanelPosition", _showPanelPosition)(
            "_hidePanelPosition", _hidePanelPosition)("_panel", _panel)("_itemsParent", _itemsParent)(
            "_itemPositions", _itemPositions);
    }

    // The hint timer: the hand shows after the settings' idle time, and again after as long.
    void ResetHint();
    void StopHint();
    virtual void ShowHint() = 0;
    // The repetition button's press: the first task voice again (a game may name another).
    virtual void OnTaskClick();
    // The next round, once the scene and the panel have slid out.
    virtual void NextRound();
    bool IsFinished() const { return _finished; }
    // Whether the round's end is playing (the game sets it when its last card has landed).
    bool IsWinAnimated() const { return _isWinAnimated; }

    int Round() const { return _round; }
    const std::vector<engine::Ref<DraggableItem>>& PanelItems() const { return _panelItems; }
    Hint* HintHand() const { return _hint.get(); }
    // The sound-manager id of the game's music, -1 before it plays.
    int MusicId() const { return _musicId; }

protected:
    virtual const GameSettingsBase* BaseSettings() const = 0;
    // A press stops the idle count and holds the other cards (and plays the take for a card
    // without sounds of its own); a release stops it too and hands the drop to the game's judging.
    void OnStartTouch(DraggableBase* item);
    void OnEndTouch(DraggableBase* item);
    virtual engine::Routine OnEndTouchAsync(engine::Ref<DraggableItem> item) = 0;
    // After a round has slid out: the next one, or the end.
    virtual void WhatNext() = 0;
    // The end: the closing voice, and 0.4 s after it began the megaphone and the repetition
    // button hidden and the finish raised (once), then the applause; the voice plays on, the
    // hand shows no more. A game without a closing voice only waits the 0.4 s.
    engine::Routine WinGame(bool speaksOutro = true);
    // Asked when a voice has ended: whether the repetition button stays hidden after all (by
    // default while the round's end plays).
    virtual bool KeepsTaskButtonHidden() const { return _isWinAnimated; }

    void OnDestroy() override;

    const CommonSettings* Common() const;
    // Makes the hand from the cursor template under the canvas (hidden) and starts the music.
    void MakeHintAndStartMusic();
    // Destroys the round's cards (last first) and puts the scene group and the panel at their
    // appearing places (the scene group by `scenePlace`, the panel by its marker's world position).
    void ClearPanelAndPlaceGroups(MarkerPlace scenePlace = MarkerPlace::LocalPosition);
    // Destroys the round's cards, last first, their touches unsubscribed.
    void DestroyPanelItems();
    // The scene group and the panel glide to their shown places in AppearDuration with out-back
    // easing, with the appearing sound.
    void SlideIn();
    // They glide to their hiding places in a third of that with in-quad easing; then `callback`.
    void HideScene(std::function<void()> callback);
    engine::Sequence& CreateSequence(engine::Ease ease);
    void KillSequence();

    // A card copied from `blueprint` under the items' parent at place `position` (read by
    // `place`), named after the template with `suffix` (so a script or a test can find it), its
    // touches subscribed; none (logged) when the template makes no card.
    DraggableItem* MakePanelItem(const std::shared_ptr<engine::Prefab>& blueprint, int position,
                                 const std::string& suffix, MarkerPlace place = MarkerPlace::LocalPosition);
    // The card of a made copy, named and subscribed as above; the copy goes when it holds none.
    DraggableItem* AdoptPanelItem(engine::SceneObject* made, const std::string& suffix);
    void SetUnlockedInteractable(bool isTrue, const DraggableItem* except = nullptr);
    // The cards that are not placed take the finger again and the hint timer starts over.
    void EnableControl();
    // A round's opening: its end no longer playing, the scene's sequence stopped, the
    // repetition button shown and its press listened to.
    void OpenRound();
    // After a drop: whether a card of the round is still unplaced; the hint timer is armed again
    // when one is.
    bool RearmHintWhileUnplaced();
    // The colour-sorting games' judging of a drop on `slot`: over no slot the card flies home;
    // over a slot of another colour it is held, wiggles and flies home; over one of its own
    // colour it is held and `placeRight` takes it. Ends early when the card goes meanwhile.
    engine::Routine JudgeColourDrop(engine::Ref<DraggableItem> item, Slot* slot,
                                    std::function<void(DraggableItem*, Slot*)> placeRight);
    // The colour-sorting games' drop test: the first of `slots` whose rectangle holds the item's
    // centre, or none.
    static Slot* FirstOverlapped(const DraggableBase* item, const std::vector<engine::Ref<Slot>>& slots);
    // The colour-sorting games' hint: from a random unplaced card to the first of `slots` of its
    // colour (nothing when none has it); the timer is armed again in any case.
    void ShowColourHint(const std::vector<engine::Ref<Slot>>& slots);
    // The sorting games' hint: from a random unplaced card to where `targetOf` says it belongs
    // (nothing when it says none); the timer is armed again in any case.
    void ShowHintToTarget(const std::function<engine::Transform*(const DraggableItem*)>& targetOf);
    // A round's end: the hint timer and every effect stopped (the music goes on), the megaphone
    // and the repetition button hidden and the button's listener dropped.
    void EndRoundVoices();

    // Stops the running voice and speaks `clip` with the megaphone shown; afterwards the
    // repetition button comes back when asked.
    void PlaySound(const engine::AudioClipPtr& clip, bool showTaskBtnAfter);
    static void PlaySoundEffect(const engine::AudioClipPtr& clip);
    void SubscribeTaskClick();
    void UnsubscribeTaskClick();
    // Drops the controller's touch listeners from `item`.
    void Unsubscribe(DraggableItem* item);

    std::vector<engine::Ref<DraggableItem>> _panelItems;
    int _round = 0;
    std::unique_ptr<Hint> _hint;
    engine::Sequence _hintSequence;
    engine::Sequence _sceneSequence;
    bool _finished = false;
    bool _isWinAnimated = false;

private:
    engine::Routine PlaySoundRoutine(engine::AudioClipPtr clip, bool showTaskBtnAfter);

    std::optional<engine::RoutineHandle> _playSoundRoutine;
    int _musicId = -1;
    CountingKit::RepeatSubscription _repeat{this, &RoundGameBase::OnTaskClick};
};

} // namespace GameContents::DragPlaceKit
