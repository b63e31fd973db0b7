/*
 * Declares the controller as two groups: references filled from outside, which Fields passes to a
 * visitor by name, and private state shared by the routines. The public methods step the game or
 * its hints and expose the state, while the routines and drop handlers stay private. Scene objects
 * are held through engine::Ref, while the hint hand is owned by the controller.
 */
#pragma once
#include "GameContents/drag_place_kit/DraggableItem.h"
#include "GameContents/drag_place_kit/GameSettings.h"
#include "GameContents/drag_place_kit/Hint.h"
#include "GameContents/drag_place_kit/NumberRound.h"
#include "GameContents/drag_place_kit/Slot.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"

#include <memory>
#include <optional>
#include <vector>

namespace GameContents::dunnawaycompany_sequencing_f9727a5a {

using DragPlaceKit::DraggableItem;
using DragPlaceKit::Slot;
using GameSettings = DragPlaceKit::GameSettings<DragPlaceKit::Round, DraggableItem>;

// Runs the rounds: fills the slots and the card panel, slides them in, speaks the task, judges
// each drop, reads the numbers back in slot order with a compliment, slides out; after the last
// round the closing voice and the finish.
class GameController : public engine::Behaviour {
public:
    // Seconds for the slide-in; the slide-out takes a third of it, about 0.67 s.
    static constexpr float AppearDuration = 2.0f;
    static constexpr float ItemScaleDuration = 0.2f;

    // Hidden in Awake; a click on it skips to the next round.
    engine::Ref<engine::Button> _testButton;
    std::shared_ptr<GameSettings> _settings;
    engine::Ref<engine::Transform> _canvas, _sceneContent;
    // In each trio the slide starts at the appear place, rests at the show place and leaves to the
    // hide place.
    engine::Ref<engine::Transform> _appearScenePosition, _showScenePosition, _hideScenePosition;
    engine::Ref<engine::Transform> _appearPanelPosition, _showPanelPosition, _hidePanelPosition;
    // Slot i takes entry i of the round set, so the order of this list is the order of the numbers
    // read back.
    std::vector<engine::Ref<Slot>> _slots;
    engine::Ref<engine::Transform> _panel, _itemsParent;
    // Places for the cards, handed out at random by index.
    std::vector<engine::Ref<engine::Transform>> _itemPositions;

    // The calls are chained, so whatever v returns must be callable in the same way.
    template <class V>
    void Fields(V& v)
    {
        v("_testButton", _testButton)("_settings", _settings)("_canvas", _canvas)("_sceneContent", _sceneContent)(
            "_appearScenePosition", _appearScenePosition)("_showScenePosition", _showScenePosition)(
            "_hideScenePosition", _hideScenePosition)("_appearPanelPosition", _appearPanelPosition)(
            "_showPanelPosition", _showPanelPosition)("_hidePanelPosition", _hidePanelPosition)("_slots", _slots)(
            "_panel", _panel)("_itemsParent", _itemsParent)("_itemPositions", _itemPositions);
    }

    void NextRound();
    void OnTaskClick();
    void EnableControl();
    void ResetHint();
    void StopHint();
    void ShowHint();
    void ClearScene();

    int Round() const { return _round; }
    const std::vector<engine::Ref<DraggableItem>>& PanelItems() const { return _panelItems; }
    DragPlaceKit::Hint* HintHand() const { return _hint.get(); }
    bool IsWinAnimated() const { return _isWinAnimated; }
    // The sound-manager id of the game's music, -1 before it plays.
    int MusicId() const { return _musicId; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ShowScene();
    engine::Routine PopulateScene();
    void HideScene(std::function<void()> callback);
    void WhatNext();
    engine::Routine WinGame();
    void PlaySound(const engine::AudioClipPtr& clip);
    // Takes the clip by value: a reference parameter could dangle once the routine suspends.
    engine::Routine PlaySoundRoutine(engine::AudioClipPtr clip);
    static void PlaySoundEffect(const engine::AudioClipPtr& clip);
    void OnStartTouch(DragPlaceKit::DraggableBase* item);
    void OnEndTouch(DragPlaceKit::DraggableBase* item);
    engine::Routine OnEndTouchAsync(engine::Ref<DraggableItem> item);
    bool IsOverlapped(DraggableItem* item, Slot*& slot) const;
    engine::Routine SoundAndBounce(engine::Ref<DraggableItem> card);
    engine::Sequence& CreateSequence(engine::Ease ease);
    void KillSequence();
    void SetUnlockedInteractable(bool isTrue, const DraggableItem* except = nullptr);
    bool AnyUnlocked() const;
    void SubscribeTaskClick();
    void UnsubscribeTaskClick();
    const DragPlaceKit::CommonSettings* Common() const;

    // The current round's cards in round-set order, placed ones included, until ClearScene empties
    // it.
    std::vector<engine::Ref<DraggableItem>> _panelItems;
    int _round = 0;
    std::unique_ptr<DragPlaceKit::Hint> _hint;
    engine::Sequence _hintSequence;
    engine::Sequence _sceneSequence;
    // Empty until the first voice; afterwards it holds the latest voice routine, so the next one
    // can stop it.
    std::optional<engine::RoutineHandle> _playSoundRoutine;
    // True from the last placed card until the next round is shown.
    bool _isWinAnimated = false;
    bool _finished = false;
    int _musicId = -1;
};

} // namespace GameContents::dunnawaycompany_sequencing_f9727a5a
