/*
 * Declares the controller that runs both stages of the game and owns the helper objects they use.
 * Line, character, finish, input, hint, voice and creator are held by unique_ptr, while scene
 * objects are held through Ref handles. PlayTask, Move, Tap and ShowHint are the public ways in;
 * Move and Tap have the signatures of the input reader's OnMove and OnTap events. The remaining
 * steps are private, and the public getters let tests watch progress without changing it.
 */
#pragma once
#include "GameContents/games/tracing/OblasterCompany_tracing_0457a44a/ArrowLine.h"
#include "GameContents/games/tracing/OblasterCompany_tracing_0457a44a/Hint.h"
#include "GameContents/games/tracing/OblasterCompany_tracing_0457a44a/InputController.h"
#include "GameContents/games/tracing/OblasterCompany_tracing_0457a44a/Item.h"
#include "GameContents/games/tracing/OblasterCompany_tracing_0457a44a/MiniGameConfig.h"

#include "GameContents/kits/tap_kit/HintDelay.h"
#include "GameContents/kits/tap_kit/Creator.h"
#include "GameContents/kits/tap_kit/MainConfig.h"
#include "GameContents/kits/tap_kit/TaskVoice.h"
#include "GameContents/kits/tap_kit/UIController.h"

#include "engine/core/Behaviour.h"
#include "engine/tween/Sequence.h"

#include <memory>
#include <optional>
#include <vector>

namespace GameContents::OblasterCompany_tracing_0457a44a {

// Arrow-line tracing: the child drags the character along the arrows to the finish, then taps
// the targets. Variant 0 puts out six fires with water behind the blinds; variant 1 launches the
// rocket and bursts every target that pops up.
class GameController : public engine::Behaviour {
public:
    static constexpr float HINT_DELAY = 8.0f;
    static constexpr int TARGETS_NUMBER = 6;
    static constexpr int kSpots = 9;
    static constexpr float kOnPath = 0.08f;
    static constexpr float kBlastBack = 1.1f;
    // Unlike the constants above, this is one mutable value shared by all instances, and it needs
    // a single definition in a source file. A write through one controller is seen by any other.
    static float RATIO;

    std::shared_ptr<TapKit::CommonData> _commomData;
    int _gameID = 0;
    std::shared_ptr<MiniGameConfig> _miniGameData;

    const char* TypeName() const override { return "GameController"; }

    template <class V>
    void Fields(V& v)
    {
        // The quoted strings are the keys the visitor receives, with the spelling of `_commomData`
        // included. Renaming a member leaves its key alone; changing a key breaks the match with
        // data stored under the old one.
        v("_commomData", _commomData)("_gameID", _gameID)("_miniGameData", _miniGameData);
    }

    void PlayTask();
    void Move();
    void Tap(engine::Vector3 position);
    void ShowHint();

    // For the game's tests.
    int CurrentIteration() const { return _currentIteration; }
    bool GameStarted() const { return _gameStarted; }
    bool Blocked() const { return blocked; }
    // This getter and the similar ones below lend a raw pointer: the controller keeps ownership,
    // and the result is null while the helper doesn't exist. Callers must neither delete it nor
    // keep it beyond the controller's life.
    ArrowLine* Line() const { return _line.get(); }
    Item* Character() const { return _char.get(); }
    Item* Finish() const { return _finish.get(); }
    InputController* Input() const { return _input.get(); }
    Hint* GetHint() const { return _hint.get(); }
    TapKit::UIController* UI() const { return _ui.Get(); }
    engine::Transform* TapContainer() const { return _tapContainer.Get(); }
    // The live targets; none before the target stage and after its end.
    std::optional<std::vector<engine::SceneObject*>> TapItems() const;
    // -1 means there is no creator at all, which keeps that state apart from a creator whose pool
    // is empty and reports 0.
    int PooledBlasts() const { return _creator ? _creator->PooledBlasts() : -1; }
    TapKit::TaskVoice* Voice() const { return _voice.get(); }
    int ChangeSceneRuns() const { return _changeSceneRuns; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Init();
    void BlindsHandler();
    void IntroHandler();
    void TaskPlayHandler();
    void ArmHint();
    void Drop();
    void EndIteration();
    void LaunchRocket();
    void ChangeScene();
    void SetTargets();
    engine::Routine ShowTargets();
    engine::Routine HideBlastCrtn(engine::Ref<engine::SceneObject> blast, engine::Ref<engine::SceneObject> spot);
    void HideBlast(engine::SceneObject* blast, engine::SceneObject* spot);
    void EndGame();
    void ComplimentHandler();
    void GameOver();
    void Destroy();
    // Returns a pointer rather than a reference, so the type leaves room for "no such stage"; test
    // it before reading a clip.
    const IterationData* Stage(int index) const;
    bool IsLive(engine::SceneObject* target) const;

    engine::Ref<engine::Transform> _canvas;
    engine::Ref<TapKit::UIController> _ui;
    std::unique_ptr<TapKit::Creator<Item>> _creator;
    std::unique_ptr<ArrowLine> _line;
    std::unique_ptr<Item> _char;
    std::unique_ptr<Item> _finish;
    // Two kinds of empty are kept apart: no value means there is no target stage, while an empty
    // vector means the stage exists but has no targets in the list.
    std::optional<std::vector<engine::Ref<engine::SceneObject>>> _tapItems;
    engine::Ref<engine::Transform> _tapContainer;
    // Declared after `_char`, so it is destroyed first. The reader keeps a bare pointer to its
    // current item and doesn't own it; when replacing the character by hand, update or clear that
    // pointer too.
    std::unique_ptr<InputController> _input;
    std::unique_ptr<Hint> _hint;
    std::unique_ptr<TapKit::TaskVoice> _voice;
    int _currentIteration = 0;
    TapKit::HintDelay _hintDelay;
    bool _gameStarted = false;
    bool blocked = false;
    bool _destroyed = false;
    int _changeSceneRuns = 0;
};

} // namespace GameContents::OblasterCompany_tracing_0457a44a
