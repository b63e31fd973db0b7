/*
 * Keeps one running column game in a single scene component: the loaded content, the columns, the
 * drag input, the hint and the character are members here. Two serialized numbers and the template
 * data come in through Fields, and the static layout functions give places from the row length
 * alone. Progress shows in three values: the round number, the acting flag that is up while the
 * input is off, and the finished flag. The order of the row lives in the item list, which follows
 * a drag while the finger is still down.
 */
#pragma once
#include "GameContents/games/sort_by_amount/OblasterCompany_sort_by_amount_051b3cd4/Configuration.h"
#include "GameContents/games/sort_by_amount/OblasterCompany_sort_by_amount_051b3cd4/Entities.h"

#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/tap_kit/DragInput.h"
#include "GameContents/kits/tap_kit/Hint.h"
#include "GameContents/kits/tap_kit/UIController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <memory>
#include <vector>

namespace GameContents::OblasterCompany::SortByAmountType4 {

using InputController = TapKit::DragInputController<Entities::Column>;

// The column game: per round a row of number columns rises one by one, swaps three times, a
// character comes up on its pedestal and the task is spoken; the child drags columns sideways
// until the row is ascending, then the character climbs it. Two rounds, the blinds between them.
class GameController : public engine::Behaviour {
public:
    static constexpr float HINT_DELAY = 8.0f;

    std::shared_ptr<GameTemplateData> _templateData;
    int _columnVersion = 0;  // ColumnSpriteVersion
    int _soundExtension = 0; // Loader::SoundExtension

    const char* TypeName() const override { return "GameController"; }

    // The calls are chained, so the visitor's call operator must return something that takes the
    // next name and field in the same way.
    template <class V>
    void Fields(V& v)
    {
        v("_templateData", _templateData)("_columnVersion", _columnVersion)("_soundExtension", _soundExtension);
    }

    // The row's left margin and the slot and pedestal places for a row of n columns.
    static float Offset();
    static engine::Vector3 PedestalPosition(int n);
    // With five columns on 1920 × 1080 the pedestal stands at x 524 and the slots at 724 to 1388,
    // 166 apart.
    static engine::Vector3 SlotPosition(int n, int k, float width = Entities::Column::kWidth);

    int CurrentIteration() const { return _currentIteration; }
    bool IsActing() const { return _isActing; }
    const std::vector<Entities::Column*>& Items() const { return _items; }
    // The pointers handed out here stay owned by the controller, and each is null until its member
    // is filled.
    Entities::Character* Char() const { return _char.get(); }
    Loader* GetLoader() const { return _loader.get(); }
    TapKit::Hint* GetHint() const { return _hint.get(); }
    InputController* Input() const { return _input.get(); }
    bool Finished() const { return _finished; }

    void Tap(Entities::Column* column);
    void Drop(Entities::Column* column);
    void ShowHint();
    void PlayTask();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadHandler();
    void Init();
    void InitScene();
    void PlacePedestal(const Configuration::Iteration& round);
    Entities::Column* MakeColumn(engine::SceneObject* original, int type);
    void BlindsHandler();
    void ResetScene();
    engine::Routine DeployItems();
    engine::Routine ShuffleThreeTimes();
    engine::Routine GetOnTop();
    engine::Routine WaitForSound(engine::AudioClipPtr clip, std::function<void()> callback, float k = 1.0f);
    void TaskPlayHandler();
    void RestartHintDelay();
    void KillHintDelay();
    void GameOver();
    void Destroy();
    void Subscribe();
    void Unsubscribe();
    engine::Transform* ColumnsParent() const;

    engine::Ref<engine::Transform> _canvasTrans;
    engine::Ref<TapKit::UIController> _ui;
    std::unique_ptr<InputController> _input;
    std::unique_ptr<TapKit::Hint> _hint;
    // Counts from zero, while the sound keys count from one: round 0 speaks "round-1-task".
    int _currentIteration = 0;
    int _counter = 0;
    std::unique_ptr<Entities::Character> _char;
    std::vector<std::unique_ptr<Entities::Column>> _owned;
    // Borrowed pointers into _owned, left to right. A column must leave this list before its owner
    // there is destroyed.
    std::vector<Entities::Column*> _items;
    engine::Sequence _hintDelay;
    std::unique_ptr<Loader> _loader;
    std::shared_ptr<Configuration::CommonData> _commomData;
    std::shared_ptr<Configuration::MiniGameData> _miniGameData;
    // Starts true, so the input counts as off until the first row is up.
    bool _isActing = true;
    int _clipId = -1;
    CountingKit::RepeatSubscription _repeat{this, &GameController::PlayTask};
    bool _finished = false;
};

} // namespace GameContents::OblasterCompany::SortByAmountType4
