#pragma once
#include "GameContents/games/tap/DunnawayCompany_tap_c37a419a/Settings.h"

#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/tap_kit/Hint.h"

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

#include <memory>
#include <vector>

namespace GameContents::DunnawayCompany_tap_c37a419a {

// The colour game: each round names a colour; the basket in that colour and a panel of balls of
// different colours slide in, and the child taps the ball of the round's colour. A wrong ball
// drops into the basket, comes back with a wiggle and may be tried again; the right one earns a
// compliment and the next round. After the last round the game finishes.
class GameController : public engine::Behaviour {
public:
    static constexpr float AppearDuration = 2;
    static constexpr float ItemScaleDuration = 0.2f;

    engine::Ref<engine::Button> _testButton;
    std::shared_ptr<GameSettings> _settings;
    engine::Ref<engine::Transform> _canvas;
    engine::Ref<SceneAnimatorBase> _sceneAnimator;
    engine::Ref<engine::Transform> _sceneContent;
    engine::Ref<engine::Transform> _appearScenePosition;
    engine::Ref<engine::Transform> _showScenePosition;
    engine::Ref<engine::Transform> _hideScenePosition;
    engine::Ref<engine::Transform> _appearPanelPosition;
    engine::Ref<engine::Transform> _showPanelPosition;
    engine::Ref<engine::Transform> _hidePanelPosition;
    engine::Ref<engine::Transform> _panel;
    engine::Ref<engine::Transform> _itemsParent;
    std::vector<engine::Ref<engine::Transform>> _itemPositions;
    float _complimentVolume = 1;

    const char* TypeName() const override { return "GameController"; }
    template <class V>
    void Fields(V& v)
    {
        v("_testButton", _testButton)("_settings", _settings)("_canvas", _canvas)("_sceneAnimator", _sceneAnimator)(
            "_sceneContent", _sceneContent)("_appearScenePosition", _appearScenePosition)(
            "_showScenePosition", _showScenePosition)("_hideScenePosition", _hideScenePosition)(
            "_appearPanelPosition", _appearPanelPosition)("_showPanelPosition", _showPanelPosition)(
            "_hidePanelPosition", _hidePanelPosition)("_panel", _panel)("_itemsParent", _itemsParent)(
            "_itemPositions", _itemPositions)("_complimentVolume", _complimentVolume);
    }

    void OnItemTouch(TapColor color);
    void OnTaskClick();
    void PlaySound(const engine::AudioClipPtr& clip, bool showTaskBtnAfter, float volume);
    void PlaySoundEffect(const engine::AudioClipPtr& clip);
    void NextRound();
    void KillSequence();
    engine::Sequence CreateSequence(engine::Ease ease);

    // For the game's tests.
    const std::vector<engine::Ref<Clickable>>& PanelItems() const { return _panelItems; }
    int CurrentRound() const { return _round; }
    const std::vector<TapColor>& Rounds() const { return _rounds; }
    TapKit::Hint* GetHint() const { return _hint.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CheckRounds();
    void ClearScene();
    engine::Routine ShowScene();
    engine::Routine PopulateScene();
    engine::Routine OnItemTouchAsync(TapColor color);
    engine::Routine AsyncSuccess();
    engine::Routine OnWrong(Clickable* ball);
    void HideScene(std::function<void()> callback);
    void WhatNext();
    engine::Routine WinGame();
    engine::Routine PlaySoundRoutine(engine::AudioClipPtr clip, bool showTaskBtnAfter, float volume);
    void ShowHint();
    void ResetHint();
    void EnableControl(bool enabled);
    void Listen(bool listen);
    const CommonSettings* Common() const;

    std::vector<engine::Ref<Clickable>> _panelItems;
    // The rounds' colours that have a ball (checked at start).
    std::vector<TapColor> _rounds;
    int _round = 0;
    std::unique_ptr<TapKit::Hint> _hint;
    engine::Sequence _hintSequence;
    engine::Sequence _sceneSequence;
    engine::RoutineHandle _playSoundRoutine;
    CountingKit::RepeatSubscription _repeat{this, &GameController::OnTaskClick};
};

} // namespace GameContents::DunnawayCompany_tap_c37a419a
