#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/sort_by_amount_kit/AmountData.h"
#include "GameContents/kits/sort_by_amount_kit/Behaviours.h"
#include "GameContents/kits/sort_by_amount_kit/Box.h"
#include "GameContents/kits/sort_by_amount_kit/CommonData.h"
#include "GameContents/kits/sort_by_amount_kit/ContentLoader.h"
#include "GameContents/kits/sort_by_amount_kit/Item.h"
#include "GameContents/kits/sort_by_amount_kit/MiniGameConfig.h"

#include "GameContents/kits/tap_kit/DragInput.h"
#include "GameContents/kits/tap_kit/Hint.h"
#include "GameContents/kits/tap_kit/Loader.h"
#include "GameContents/kits/tap_kit/UIController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameContents::SortByAmountKit {

using InputController = TapKit::DragInputController<Item>;

// What one sort-by-amount type sets against the family.
struct GameProfile {
    std::string canvasName = "CanvasSortByAmountType1";
    std::string gameType = "vegetables"; // the theme the run-time data is made with
    std::string contentRoot;             // the asset-key folder the scene path is read under
    // An item is taken when dropped nearer than this × the screen height to its box.
    float acceptDistance = 0.2f;
    // The iteration record of each turn; the items' type follows it when `typeFollowsTurn`.
    std::vector<int> turns = {0, 1, 2};
    bool typeFollowsTurn = false;
    // Between turns the boxes take an order not used before in the game (100 tries), instead of
    // each leaving its place.
    bool freshOrders = false;
    bool boxSoundEvenOnly = false;
    float boxGap = 0.2f;
    ItemForm itemForm;
    BoxForm boxForm;
    bool pickWithinWidth = false;
    bool repeatOnTap = true;
    bool hintStopsOnTouch = false;
    // The items hang under the editor-set `_itemsContainer`, and `_putInBoxSound` plays as each
    // lands.
    bool itemsContainer = false;
    // A task voice (and the turn's compliment) first stops that task's clip if it still plays.
    bool stopsTaskSound = false;
    // Each drop is written to the log as "Drop".
    bool logsDrop = true;
    // The second type: content by key under the template's id, a type of its own for every item
    // (dealt at random), taken into its box during the drag within this × the screen height.
    bool loadsByKey = false;
    bool dealsTypes = false;
    float takenInDrag = 0.0f;
    // The third type: boxes and items take numbers from the scene's behaviour (its lists, or
    // every number picture), which also makes the items; an item is picked by a press on its
    // own object and is blocked until the opening voice (0.7 of it in a jungle game) is over and
    // while it flies home; in a toys game it falls inside its box object.
    bool numbered = false;
};

// The first sort-by-amount type's profile, and its sport variant's.
const GameProfile& TypeOneProfile();
const GameProfile& SportProfile();
const GameProfile& TypeTwoProfile();
const GameProfile& TypeThreeProfile();

// A uniform shuffle of `order` that is none of `used`, in at most `tries` draws (the last draw
// otherwise).
std::vector<int> FreshOrder(std::vector<int> order, const std::vector<std::vector<int>>& used, int tries = 100);

// The sort-by-amount game: per iteration boxes with numbers rise, a row of items pops up, the
// task is spoken, and the child drags each item into the box of its type; after the last
// iteration the boxes sink, the end sound plays and the game finishes behind the blinds.
class GameController : public engine::Behaviour {
public:
    static constexpr float HINT_DELAY = 8.0f;

    const GameProfile* profile = nullptr;

    std::shared_ptr<CommonData> _commomData;
    std::shared_ptr<MiniGameConfig> _miniConfig;
    engine::AudioClipPtr _introSound;
    engine::AudioClipPtr _endSound;
    engine::Ref<engine::Transform> _itemsContainer;
    engine::AudioClipPtr _putInBoxSound;
    std::shared_ptr<GameTemplateData> _templateData;
    engine::Ref<BasicBehaviour> _behaviour;
    ContentLoader* Loader() const { return _contentLoader.get(); }

    template <class V>
    void Fields(V& v)
    {
        v("_commomData", _commomData)("_miniConfig", _miniConfig)("_introSound", _introSound)("_endSound", _endSound);
        if (profile && profile->itemsContainer) v("_itemsContainer", _itemsContainer)("_putInBoxSound", _putInBoxSound);
        if (profile && profile->numbered) v("_behaviour", _behaviour);
        if (profile && profile->loadsByKey) v("_templateData", _templateData);
    }
    int IterationsCount() const { return _iterationsCount; }
    const std::vector<std::vector<int>>& UsedCombinations() const { return _usedCombinations; }

    int CurrentIteration() const { return _currentIteration; }
    const std::vector<Item*>& Items() const { return _items; }
    const std::vector<Box*>& Boxes() const { return _boxes; }
    const std::vector<engine::Vector3>& Positions() const { return _positions; }
    InputController* Input() const { return _input.get(); }
    TapKit::Hint* HintHand() const { return _hint.get(); }
    TapKit::UIController* Blinds() const { return _ui.Get(); }
    bool Running() const { return _running; }
    const TapKit::Loader::SceneKeys& Keys() const { return _keys; }

    // The box nearest to `item`, the earlier of equally near ones; null without boxes.
    Box* NearestBox(const Item& item, float* distance = nullptr) const;
    // The third type's numbers of the running iteration: the behaviour's list, or every index
    // of a number picture.
    std::vector<int> GetNums() const;
    BasicBehaviour* Behaviour() const { return _behaviour.Get(); }
    void Drop(Item* item);
    void OnRepeat();
    void PlayTask();
    void ShowHint();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    const GameProfile& Profile() const { return profile ? *profile : TypeOneProfile(); }
    void Init();
    void LoadHandler();
    void Move(Item* item);
    // The type the next item is dealt: drawn from `pool` and taken out of it.
    int DealType(std::vector<int>& pool) const;
    std::vector<int> TypePool() const;
    void InitScene();
    void BlindsHandler();
    void TaskPlayHandler();
    void RestartHintDelay();
    void MoveToHandler(Item* item);
    void GameOver();
    void Destroy();
    engine::Routine SetBoxes();
    enum class TaskAt { Before, After, None };
    engine::Routine ShowItems(TaskAt task);
    void IntroHandler(bool taskFirst);
    // The third type.
    void InitNumberedScene();
    void DealNumbers();
    void OpenNumbered();
    void OpeningOver(bool playTask);
    // An entry of `pool`, drawn at random and taken out of it; `fallback` (logged) when empty.
    static int Draw(std::vector<int>& pool, int fallback);
    void SubscribeOnRepetition();
    void UnsubscribeFromRepetition();
    int Record() const;
    void StopTaskSound();
    int ItemType() const { return Profile().typeFollowsTurn ? Record() : 0; }
    engine::Transform* ItemsLayer() const;
    engine::Routine HideBoxes(bool withSound, bool last);
    engine::Routine WaitForSound(engine::AudioClipPtr clip, std::function<void()> callback, float k = 1.0f);
    engine::Transform* Child(const std::string& name) const;

    engine::Ref<engine::Transform> _canvas;
    engine::Ref<TapKit::UIController> _ui;
    std::unique_ptr<InputController> _input;
    std::unique_ptr<TapKit::Hint> _hint;
    int _currentIteration = 0;
    std::vector<std::unique_ptr<Box>> _ownBoxes;
    std::vector<Box*> _boxes;
    std::vector<engine::Vector3> _positions;
    std::vector<std::unique_ptr<Item>> _ownItems;
    std::vector<Item*> _items;
    std::vector<Item*> _cacheItems;
    engine::Sequence _hintDelay;
    TapKit::Loader::SceneKeys _keys;
    std::shared_ptr<MiniGameData> _miniGameData;
    bool _running = false;
    int _iterationsCount = 0;
    std::vector<std::vector<int>> _usedCombinations = {{0, 1, 2}};
    CountingKit::RepeatSubscription _repeat{this, &GameController::PlayTask};
    std::unique_ptr<ContentLoader> _contentLoader;
    bool _finished = false;
    // The third type: the opening voice of this iteration is over, so an item that appears now
    // is free at once.
    bool _rowOpen = false;
};

} // namespace GameContents::SortByAmountKit
