/*
 * Runs a game in which items are dragged to boxes of their type, round after round, with
 * GameProfile values choosing between the variants. Awake binds scene and content, Start checks
 * them, and Init dresses the row, connects input and opens the blinds. From then on events and
 * timed routines drive it: BlindsHandler deals and starts the voices, Move or Drop judges a
 * dragged item, MoveToHandler counts it in, and HideBoxes leads to the next round or to GameOver.
 * Taken items wait in _cacheItems for reuse, while _ownItems and _ownBoxes own the objects behind
 * the plain pointers.
 */
#include "GameContents/kits/sort_by_amount_kit/GameController.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/AssetDelivery.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <algorithm>
#include "protocol/GameEventManager.h"

namespace GameContents::SortByAmountKit {

namespace {
// Skips a null clip, so callers can pass optional sounds without testing them.
void Play(const engine::AudioClipPtr& clip)
{
    if (clip) engine::SoundManager::PlaySound(clip);
}
} // namespace

const GameProfile& TypeOneProfile()
{
    // Built once, on the first call. The other profiles start from a copy of this one through its
    // function, so a change here reaches them too unless they set the same value.
    static const GameProfile profile = [] {
        GameProfile p;
        p.canvasName = "CanvasSortByAmountType1";
        p.gameType = "vegetables";
        p.contentRoot = "Assets/GameContents/OblasterCompany/sort_by_amount/5506514a-bcda-4f7e-9da4-221125a0adc5/";
        p.acceptDistance = 0.2f;
        return p;
    }();
    return profile;
}

const GameProfile& SportProfile()
{
    static const GameProfile profile = [] {
        GameProfile p = TypeOneProfile();
        p.gameType = "sport";
        // Each entry is the record used for that turn, so six turns are played with three records.
        p.turns = {0, 1, 2, 1, 2, 1};
        p.typeFollowsTurn = true;
        p.freshOrders = true;
        p.boxSoundEvenOnly = true;
        p.boxGap = 0.1f;
        // Filled by position, so the values must keep the order of the struct's members.
        p.itemForm = {1.5f, 1.6f, 10.0f, true, 0.0f, 1.0f, true};
        // The number sits on the third child at scale 1.2; the picture stays on child 0, the
        // default.
        p.boxForm = {2, 1.2f};
        p.pickWithinWidth = true;
        p.repeatOnTap = false;
        p.hintStopsOnTouch = true;
        p.itemsContainer = true;
        p.stopsTaskSound = true;
        p.logsDrop = false;
        return p;
    }();
    return profile;
}

const GameProfile& TypeTwoProfile()
{
    static const GameProfile profile = [] {
        GameProfile p = TypeOneProfile();
        p.canvasName = "CanvasSortByAmountType2";
        p.loadsByKey = true;
        p.dealsTypes = true;
        // A value above zero changes how items are judged: they are taken while still dragged,
        // within this share of the screen height, and a release no longer takes them.
        p.takenInDrag = 0.33f;
        p.repeatOnTap = false;
        p.itemForm.tapStopsMoves = true;
        p.boxForm.takesOwnPicture = true;
        return p;
    }();
    return profile;
}

const GameProfile& TypeThreeProfile()
{
    static const GameProfile profile = [] {
        GameProfile p = TypeOneProfile();
        p.canvasName = "CanvasSortByAmountType3";
        p.loadsByKey = true;
        p.numbered = true;
        p.takenInDrag = 0.3f;
        p.repeatOnTap = false;
        p.itemForm.tapStopsMoves = true;
        p.itemForm.blocks = true;
        p.itemForm.fallScale = 0.35f;
        p.itemForm.fallHeight = 80.0f;
        p.boxForm.numberChild = -1;
        p.boxForm.pictureChild = -2;
        p.boxForm.takesOwnPicture = true;
        return p;
    }();
    return profile;
}

// Shuffles up to `tries` times and returns the first order not yet in `used`. If each try hits a
// used one, the last shuffle is returned, so a repeat is possible. Three boxes have six orders and
// a game of six turns reshuffles five times, so an unused order exists each time, but chance may
// still miss it.
std::vector<int> FreshOrder(std::vector<int> order, const std::vector<std::vector<int>>& used, int tries)
{
    for (int t = 0; t < tries; ++t) {
        // A uniform shuffle: a sort on fresh random comparisons has no defined result.
        for (int k = int(order.size()) - 1; k >= 1; --k) std::swap(order[size_t(k)], order[size_t(engine::Random::Range(0, k + 1))]);
        if (std::find(used.begin(), used.end(), order) == used.end()) return order;
    }
    return order;
}

int GameController::Record() const { return _currentIteration; }

// Finds the clip through _currentIteration, so it has to run before the turn moves on; afterwards
// it would look for the next record's clip.
void GameController::StopTaskSound()
{
    const IterationData* record = _miniGameData ? _miniGameData->Iteration(_currentIteration) : nullptr;
    if (!record || !record->Task()) return;
    if (auto audio = engine::SoundManager::GetAudio(record->Task())) audio->Stop();
}

engine::Transform* GameController::ItemsLayer() const
{
    if (Profile().itemsContainer) return _itemsContainer.Get();
    return Child("Items");
}

void GameController::SubscribeOnRepetition()
{
    _repeat.Subscribe();
}

void GameController::UnsubscribeFromRepetition()
{
    _repeat.Unsubscribe();
}

// Returns null, with a warning, when the canvas or the name is missing; callers then skip that
// part of the scene.
engine::Transform* GameController::Child(const std::string& name) const
{
    auto* canvas = _canvas.Get();
    auto* child = canvas ? canvas->Find(name) : nullptr;
    if (!child) engine::Log::Warning("[GameController] the canvas has no \"" + name + "\"");
    return child;
}

std::vector<int> GameController::TypePool() const
{
    std::vector<int> pool = {0, 1, 2};
    const int sets = _miniGameData ? int(_miniGameData->ItemSprites().size()) : 0;
    // Types without a picture set are cut off: two sets leave {0, 1}, and without data the pool is
    // empty.
    if (sets < 3) pool.resize(size_t(std::max(0, sets)));
    return pool;
}

// Draws a type and takes it out of the caller's pool, so a row does not repeat a type while the
// pool lasts. From {0, 1, 2}, drawing position 1 gives type 1 and leaves {0, 2}.
int GameController::DealType(std::vector<int>& pool) const
{
    if (pool.empty()) {
        // More items than picture sets: the rest share type 0.
        engine::Log::Warning("[GameController] more items than item picture sets");
        return 0;
    }
    const int at = engine::Random::Range(0, int(pool.size()));
    const int type = pool[size_t(at)];
    pool.erase(pool.begin() + at);
    return type;
}

// Takes one of two ways. A keyed game creates its loader and leaves the data to LoadHandler; the
// other builds its data here from the scene's config. Both bind canvas and blinds, and whatever is
// missing stays null for Start to find.
void GameController::Awake()
{
    const GameProfile& p = Profile();
    if (p.loadsByKey) {
        if (_templateData) {
            _contentLoader = std::make_unique<ContentLoader>(*_templateData);
            // The handler is what starts a keyed game once its content has arrived, since Start
            // returns early until then.
            _contentLoader->OnComplete.Add(this, &GameController::LoadHandler);
        } else {
            engine::Log::Error("[GameController] no template data; nothing is loaded");
        }
        if (auto* canvas = engine::SceneObject::Find(p.canvasName)) _canvas = canvas->GetTransform();
        if (auto* blinds = engine::SceneObject::Find("Blinds")) _ui = blinds->AddComponent<TapKit::UIController>();
        return;
    }
    // The keys are derived and logged; this type brings its content in the scene.
    _keys = TapKit::Loader::KeysFromScenePath(engine::AssetDelivery::AddressOf(engine::SceneManager::GetActiveScene()),
                                              p.contentRoot);
    engine::Log::Info("Game Type: " + _keys.gameType);

    if (_miniConfig) {
        // The theme comes from the profile and not from the keys derived above.
        _miniGameData = std::make_shared<MiniGameData>(p.gameType, _miniConfig->_numbers, _miniConfig->_items);
        _miniGameData->AddData(_miniConfig->_itData);
    }
    if (auto* canvas = engine::SceneObject::Find(p.canvasName)) _canvas = canvas->GetTransform();
    if (auto* blinds = engine::SceneObject::Find("Blinds")) _ui = blinds->AddComponent<TapKit::UIController>();
}

void GameController::OnEnable() { SubscribeOnRepetition(); }

void GameController::OnDisable()
{
    UnsubscribeFromRepetition();
    engine::SoundManager::StopAllSounds();
}

// Takes over what the loader fetched and then calls Start by hand. The data must be stored first,
// because Start refuses to run without it.
void GameController::LoadHandler()
{
    if (!_contentLoader) return;
    _contentLoader->OnComplete.Remove(this, &GameController::LoadHandler);
    _commomData = _contentLoader->CommonData();
    _miniGameData = _contentLoader->ItemData();
    if (_miniGameData) _introSound = _miniGameData->GetIntro();
    Start();
}

// A keyed game can come here twice, from the engine and from LoadHandler. It passes only when the
// loader has completed and _running is still false, so Init is not repeated.
void GameController::Start()
{
    // A keyed game starts when its content has loaded.
    if (Profile().loadsByKey && (!_contentLoader || !_contentLoader->Completed() || _running)) return;
    int records = 0;
    // The highest record index used, plus one, is the number of records needed: turns {0, 1, 2, 1,
    // 2, 1} need three.
    for (int r : Profile().turns) records = std::max(records, r + 1);
    if (!_canvas || !_ui || !_miniGameData || !_commomData || _miniGameData->Iterations() < records) {
        engine::Log::Error("[GameController] the scene lacks " + Profile().canvasName +
                           ", Blinds or its configuration; the game does not start");
        return;
    }
    Init();
    if (_commomData->GameMusic()) engine::SoundManager::PlayMusic(_commomData->GameMusic(), 1.0f, true, true);
}

void GameController::Init()
{
    // A numbered scene without its own behaviour gets the plain one, because InitNumberedScene
    // calls GetItem on it without a null test.
    if (Profile().numbered && !_behaviour) _behaviour = GetSceneObject()->AddComponent<BasicBehaviour>();
    // The row is dressed before the blinds are told to open, so the player does not see it change.
    InitScene();
    // Subscribed before HideBlinds is called, so the event that starts the round cannot be missed.
    _ui->OnHide.Add(this, &GameController::BlindsHandler);
    _ui->HideBlinds();
    auto* made = _commomData->Cursor() ? _commomData->Cursor()->Instantiate(_canvas.Get()) : nullptr;
    auto* graphic = made ? made->GetComponentInChildren<engine::SkeletonGraphic>(true) : nullptr;
    if (graphic) _hint = std::make_unique<TapKit::Hint>(graphic);
    else engine::Log::Warning("[GameController] the common asset has no hint cursor; no hint is shown");
    _input = std::make_unique<InputController>();
    _input->repeatOnTap = Profile().repeatOnTap;
    _input->pickWithinWidth = Profile().pickWithinWidth;
    _input->picksThroughItems = Profile().numbered;
    _input->OnDrop.Add(this, &GameController::Drop);
    if (Profile().repeatOnTap) _input->OnRepeat.Add(this, &GameController::OnRepeat);
    // Drags are watched on the way only when items can be taken before release; otherwise Drop
    // alone judges them.
    if (Profile().takenInDrag > 0) _input->OnMove.Add(this, &GameController::Move);
    _running = true;
}

// Draws a number and removes it from the pool, so it is not dealt twice. An empty pool gives
// `fallback`, which keeps a short list from leaving an item without a number.
int GameController::Draw(std::vector<int>& pool, int fallback)
{
    if (pool.empty()) {
        engine::Log::Warning("[GameController] the number list is shorter than the row; " + std::to_string(fallback) +
                             " is dealt again");
        return fallback;
    }
    const int at = engine::Random::Range(0, int(pool.size()));
    const int value = pool[size_t(at)];
    pool.erase(pool.begin() + at);
    return value;
}

// The behaviour's list for the current iteration comes first. Without one, the numbers are the
// indices that have a picture: {a, null, c} gives {0, 2}. The caller gets its own list and may use
// it up.
std::vector<int> GameController::GetNums() const
{
    if (auto* behaviour = _behaviour.Get())
        if (auto nums = behaviour->GetNums(_currentIteration)) return *nums;
    std::vector<int> all;
    if (!_miniGameData) return all;
    const auto& numbers = _miniGameData->NumSprites();
    for (size_t i = 0; i < numbers.size(); ++i)
        if (numbers[i]) all.push_back(int(i));
    return all;
}

void GameController::InitNumberedScene()
{
    std::vector<int> nums = GetNums();
    if (auto* boxes = Child("Boxes")) {
        for (int i = 0; i < boxes->ChildCount(); ++i) {
            if (nums.empty()) {
                engine::Log::Warning("[GameController] fewer numbers than boxes; the rest are left out");
                break;
            }
            // Boxes take the numbers in list order, not at random; the items below rely on this.
            const int type = nums.front();
            nums.erase(nums.begin());
            auto box = std::make_unique<Box>(boxes->GetChild(i)->GetSceneObject(), type, Profile().boxForm);
            // Remembers the places as the scene set them. Later rounds reorder _boxes and lay them
            // out on these places.
            _positions.push_back(box->Position());
            if (i >= 1) box->Init(boxes->GetChild(i - 1)->GetSceneObject());
            box->SetTypeNumber(type, _miniGameData->GetNumber(type));
            _boxes.push_back(box.get());
            _ownBoxes.push_back(std::move(box));
        }
    }
    // Asked for again because the boxes have used up the first list. Cut to three, it holds the
    // numbers the first three boxes took: from {4, 7, 2, 9} the boxes show 4, 7 and 2, and the
    // items draw from the same three.
    std::vector<int> dealt = GetNums();
    if (dealt.size() > 3) dealt.resize(3);
    if (auto* items = ItemsLayer()) {
        for (int i = 0; i < items->ChildCount(); ++i) {
            // An item beyond the numbers takes the first box's, so there is still a box that
            // accepts it.
            const int type = Draw(dealt, _boxes.empty() ? 0 : _boxes.front()->Type());
            auto item = _behaviour->GetItem(items->GetChild(i)->GetSceneObject(), type, _commomData->ItemGetSound(),
                                            Profile().itemForm);
            item->Init(*_miniGameData, type, i);
            _items.push_back(item.get());
            _ownItems.push_back(std::move(item));
        }
    }
    _cacheItems.reserve(_items.size());
}

// Deals a later round. In the first round the items follow the boxes; here the items draw first,
// from the uncut list, and the boxes are then set to match. Items come back in the order they were
// taken, which becomes their order in the new row.
void GameController::DealNumbers()
{
    std::vector<int> nums = GetNums();
    _items.clear();
    for (size_t i = 0; i < _cacheItems.size(); ++i) {
        Item* item = _cacheItems[i];
        // With the list used up, the item keeps the number it had.
        const int type = Draw(nums, item->Type());
        _items.push_back(item);
        item->Init(*_miniGameData, type, int(i));
    }
    _cacheItems.clear();
    // Box i takes item i's number; the shuffle below then moves every box off its place, so
    // no item stands under the box of its number.
    for (size_t i = 0; i < _boxes.size() && i < _items.size(); ++i)
        _boxes[i]->SetTypeNumber(_items[i]->Type(), _miniGameData->GetNumber(_items[i]->Type()));
}

void GameController::InitScene()
{
    if (Profile().numbered) {
        InitNumberedScene();
        return;
    }
    std::vector<int> pool = {0, 1, 2};
    if (auto* boxes = Child("Boxes")) {
        for (int i = 0; i < boxes->ChildCount(); ++i) {
            if (pool.empty()) {
                engine::Log::Warning("[GameController] \"Boxes\" holds more than three boxes; the rest are left out");
                break;
            }
            auto* view = boxes->GetChild(i)->GetSceneObject();
            // Boxes get types 0, 1 and 2 in child order, so no two share a type; matching and the
            // fresh orders depend on that.
            auto box = std::make_unique<Box>(view, pool.front(), Profile().boxForm);
            pool.erase(pool.begin());
            _positions.push_back(box->Position());
            if (i >= 1) box->Init(boxes->GetChild(i - 1)->GetSceneObject());
            box->AddNumber(_miniGameData->GetNumber(box->Type()));
            _boxes.push_back(box.get());
            _ownBoxes.push_back(std::move(box));
        }
    }
    if (auto* items = ItemsLayer()) {
        // The items have a pool of their own, limited to the picture sets present; it hides the
        // one the boxes drew from.
        std::vector<int> pool = TypePool();
        for (int i = 0; i < items->ChildCount(); ++i) {
            const int type = Profile().dealsTypes ? DealType(pool) : ItemType();
            // Where types are dealt, the picture is random within the item's set. Otherwise it
            // follows the record, so the whole row shows the same picture.
            auto picture = Profile().dealsTypes ? _miniGameData->GetTypeSprite(type) : _miniGameData->GetItemSprite(_currentIteration);
            auto item = std::make_unique<Item>(items->GetChild(i)->GetSceneObject(), picture, type,
                                               _commomData->ItemGetSound(), Profile().itemForm);
            _items.push_back(item.get());
            _ownItems.push_back(std::move(item));
        }
    }
    _cacheItems.reserve(_items.size());
}

// Starts each round once the blinds are open. In the first round _cacheItems is empty and the row
// stays as InitScene dressed it; later it holds the items taken in the last round, which are dealt
// again before boxes and items appear.
void GameController::BlindsHandler()
{
    if (!_ui) return;
    // HideBoxes subscribes again for each new round, so without this removal one opening would
    // start the round more than once.
    _ui->OnHide.Remove(this, &GameController::BlindsHandler);
    if (!_cacheItems.empty() && Profile().numbered) {
        DealNumbers();
        for (int k = int(_boxes.size()) - 1; k >= 1; --k) {
            const int j = engine::Random::Range(0, k);
            std::swap(_boxes[size_t(k)], _boxes[size_t(j)]);
        }
        for (size_t i = 0; i < _boxes.size() && i < _positions.size(); ++i) _boxes[i]->SetPosition(_positions[i]);
    } else if (!_cacheItems.empty()) {
        _items = _cacheItems;
        std::vector<int> pool = TypePool();
        for (Item* item : _items) {
            if (Profile().dealsTypes) {
                const int type = DealType(pool);
                item->Init(_miniGameData->GetTypeSprite(type), type);
            } else {
                item->Init(_miniGameData->GetItemSprite(_currentIteration), ItemType());
            }
        }
        _cacheItems.clear();
        if (Profile().freshOrders) {
            std::vector<int> order;
            for (Box* box : _boxes) order.push_back(box->Type());
            order = FreshOrder(order, _usedCombinations);
            _usedCombinations.push_back(order);
            std::vector<Box*> sorted;
            // Rebuilds the box list in the order of the types. This needs each box to have a type
            // of its own; a type shared by two boxes would list both of them twice.
            for (int type : order)
                for (Box* box : _boxes)
                    if (box->Type() == type) sorted.push_back(box);
            _boxes = sorted;
        } else {
            // Every box leaves its place: j is drawn below k.
            for (int k = int(_boxes.size()) - 1; k >= 1; --k) {
                // With three boxes, j is 0 or 1 at k = 2 and 0 at k = 1. That leaves two possible
                // orders, and neither keeps a box in its last place.
                const int j = engine::Random::Range(0, k);
                std::swap(_boxes[size_t(k)], _boxes[size_t(j)]);
            }
        }
        for (size_t i = 0; i < _boxes.size() && i < _positions.size(); ++i) _boxes[i]->SetPosition(_positions[i]);
    }
    // Input is given the address of the list that MoveToHandler shortens, not a copy of it.
    if (_input) _input->SetItems(&_items);
    StartRoutine(SetBoxes());
    if (Profile().numbered) {
        OpenNumbered();
        return;
    }
    // The intro belongs to the first turn; later turns go straight to the items and then their
    // task.
    if (_iterationsCount != 0) {
        IntroHandler(false);
        return;
    }
    if (!_introSound) {
        // Without an intro the first task is spoken before the items pop up.
        IntroHandler(true);
        return;
    }
    GameEventManager::TriggerShowIconMegafone();
    Play(_introSound);
    StartRoutine(WaitForSound(_introSound, [this] { IntroHandler(false); }));
}

// Lets the boxes rise one after another. It works on a copy of the list because the routine spans
// many frames, in which _boxes may be reordered.
engine::Routine GameController::SetBoxes()
{
    const std::vector<Box*> boxes = _boxes;
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Where the sound is limited to even places, a row of three plays it for the first and the
        // third box.
        if (!Profile().boxSoundEvenOnly || i % 2 == 0) Play(_commomData ? _commomData->BoxAppearSound() : nullptr);
        // The place is read before MoveFrom moves the box; keeping its x makes the box rise
        // straight up.
        const engine::Vector3 at = boxes[i]->Position();
        boxes[i]->MoveFrom({at.x, -300 * MiniGameData::RATIO(), 0});
        co_await engine::WaitForSeconds{Profile().boxGap};
    }
}

// Opens play for the types without numbers. It may be called by a timer after the game has ended,
// so it tests _running first.
void GameController::IntroHandler(bool taskFirst)
{
    if (!_running) return;
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    SubscribeOnRepetition();
    StartRoutine(ShowItems(taskFirst ? TaskAt::Before : TaskAt::After));
    RestartHintDelay();
}

// Opens a numbered round with two routines side by side: one shows the row, the other waits for
// the voice's length and then calls OpeningOver, which frees the items.
void GameController::OpenNumbered()
{
    // Must be false before ShowItems starts, or items would be activated as they appear instead of
    // waiting for the voice.
    _rowOpen = false;
    if (_hint) _hint->Stop();
    // In a jungle game the items come free when 0.7 of the opening voice has played.
    const float k = _miniGameData->GameType() == MiniGameData::Type::Jungle ? 0.7f : 1.0f;
    if (_iterationsCount == 0) {
        GameEventManager::TriggerShowIconMegafone();
        Play(_introSound);
        // In the first round the task is left to OpeningOver, after the intro. In later rounds
        // ShowItems speaks it, and OpeningOver is told not to.
        StartRoutine(ShowItems(TaskAt::None));
        StartRoutine(WaitForSound(_introSound, [this] { OpeningOver(true); }, k));
        return;
    }
    StartRoutine(ShowItems(TaskAt::After));
    const IterationData* record = _miniGameData->Iteration(_currentIteration);
    StartRoutine(WaitForSound(record ? record->Task() : nullptr, [this] { OpeningOver(false); }, k));
}

void GameController::OpeningOver(bool playTask)
{
    if (!_running) return;
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    auto* layer = ItemsLayer();
    const int children = layer ? layer->ChildCount() : 0;
    // Stops at the shorter of the two counts, since the list and the layer's children may differ
    // in number.
    for (int i = 0; i < children && i < int(_items.size()); ++i) _items[size_t(i)]->Activate();
    // Items that have yet to appear are now activated by ShowItems as their turn comes.
    _rowOpen = true;
    if (playTask) PlayTask();
    RestartHintDelay();
}

// Shows the items one by one, with the task before the row, after it or not at all. The waits let
// other code run in between, so list length and _rowOpen are looked at afresh for each item.
engine::Routine GameController::ShowItems(TaskAt task)
{
    const bool taskFirst = task == TaskAt::Before;
    if (taskFirst) {
        PlayTask();
        const IterationData* record = _miniGameData ? _miniGameData->Iteration(_currentIteration) : nullptr;
        // Worked out before the wait: GCC 12 destroys a conditional's temporary inside a co_await twice.
        const float seconds = engine::ClipSeconds(record ? record->Task() : nullptr);
        co_await engine::WaitForSeconds{seconds};
    }
    auto* layer = ItemsLayer();
    const int children = layer ? layer->ChildCount() : 0;
    for (int i = 0; i < children; ++i) {
        // An item taken before its turn to appear leaves the list shorter.
        if (i >= int(_items.size())) break;
        Play(_commomData ? _commomData->ItemAppearSound() : nullptr);
        _items[size_t(i)]->Appear();
        // An opening voice shorter than the row's appearing (or none) must not leave the later
        // items blocked for good.
        if (Profile().numbered && _rowOpen) _items[size_t(i)]->Activate();
        // Also waits after the last item, so a row of three puts off a task spoken afterwards by
        // 0.6 s.
        co_await engine::WaitForSeconds{0.2f};
    }
    if (task == TaskAt::After) PlayTask();
}

// Speaks the current task and blocks repetition meanwhile; TaskPlayHandler allows it again when
// the clip's time is over. After the last turn the count equals the number of turns and nothing is
// spoken.
void GameController::PlayTask()
{
    if (!_running || !_miniGameData || _iterationsCount >= int(Profile().turns.size())) return;
    UnsubscribeFromRepetition();
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    // Cuts off a task still sounding, so that a repeat does not play over it.
    if (Profile().stopsTaskSound) StopTaskSound();
    const IterationData* record = _miniGameData->Iteration(_currentIteration);
    const engine::AudioClipPtr task = record ? record->Task() : nullptr;
    Play(task);
    StartRoutine(WaitForSound(task, [this] { TaskPlayHandler(); }));
}

void GameController::TaskPlayHandler()
{
    if (!_running) return;
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    SubscribeOnRepetition();
    // The third type schedules no hint once the row is sorted.
    if (Profile().numbered && _items.empty()) return;
    RestartHintDelay();
}

// Starts the countdown to the next hint anew. The old one is killed first, so there is one
// countdown at a time and each action of the player puts the hint off. When the game is not
// running it just stops the countdown.
void GameController::RestartHintDelay()
{
    if (_hintDelay.IsActive()) _hintDelay.Kill();
    if (!_running) return;
    _hintDelay = engine::Sequence::Create();
    _hintDelay.AppendInterval(HINT_DELAY).AppendCallback([this] { ShowHint(); });
}

void GameController::OnRepeat()
{
    engine::Log::Info("OnRepeat");
    RestartHintDelay();
}

// Points from the first item left to the box of its type, then starts the countdown again, so
// hints recur while items remain. An empty row ends the chain until something else restarts it.
void GameController::ShowHint()
{
    if (_items.empty()) return;
    Item* first = _items.front();
    for (Box* box : _boxes) {
        if (box->Type() != first->Type()) continue;
        if (_hint) _hint->Show(first->Position(), box->Position());
        break;
    }
    RestartHintDelay();
}

// Returns the box closest to the item and, if asked, its distance. At equal distances the earlier
// box in the list wins; without boxes the result is null and the distance 100000.
Box* GameController::NearestBox(const Item& item, float* distance) const
{
    Box* best = nullptr;
    float nearest = 100000.0f;
    for (Box* box : _boxes) {
        const float d = engine::Vector3::Distance(box->Position(), item.Position());
        if (d < nearest) {
            nearest = d;
            best = box;
        }
    }
    if (distance) *distance = nearest;
    return best;
}

// Judges an item while it is dragged. Near a box of another type nothing happens and the drag goes
// on; only a matching box takes the item.
void GameController::Move(Item* item)
{
    if (!item || !_commomData || !_input) return;
    float distance = 0;
    Box* box = NearestBox(*item, &distance);
    // The limit grows with the screen: 0.33 on a height of 1000 takes the item below 330.
    if (!box || !(distance < Profile().takenInDrag * float(engine::Screen::Height())) || box->Type() != item->Type()) return;
    Play(_commomData->PutInSound());
    if (Profile().numbered && _behaviour) _behaviour->PlayFinalSound();
    // Added for each take and removed on arrival, as the same item object plays again in later
    // rounds.
    item->OnMoveComplete.Add(this, &GameController::MoveToHandler);
    if (Profile().numbered)
        item->MoveTo(*box, 0.3f, _miniGameData && _miniGameData->GameType() == MiniGameData::Type::Toys,
                     _behaviour ? _behaviour->Offset() : engine::Vector2());
    else
        item->MoveTo(box->Position(), 0.3f);
    // The item now flies by itself. If the drag went on, another call for the same item could add
    // the handler and start the flight again.
    _input->EndDrag();
}

// Judges a released item in one of two ways. With taking in the drag, a release sends the item
// home, with the wrong sound and a sway if a box is near. Otherwise the nearest box within reach
// decides: a match takes the item, another type refuses it.
void GameController::Drop(Item* item)
{
    if (!item) return;
    if (Profile().takenInDrag > 0) {
        // Taken only while dragged: a release near any box is wrong.
        RestartHintDelay();
        // The third type's item is not picked again until it is home.
        if (Profile().numbered) item->SetBlocked(true);
        if (!_commomData) return;
        float distance = 0;
        Box* box = NearestBox(*item, &distance);
        if (!box || !(distance < Profile().takenInDrag * float(engine::Screen::Height()))) {
            item->MoveBack();
            return;
        }
        Play(_commomData->PutInWrongSound());
        item->SwayOnce([item] { item->MoveBack(); });
        return;
    }
    if (Profile().logsDrop) engine::Log::Info("Drop");
    RestartHintDelay();
    if (!_commomData) return;
    float distance = 0;
    Box* box = NearestBox(*item, &distance);
    // The limit itself is outside: with 0.2 and a height of 1000, 199 is in reach and 200 sends
    // the item home.
    if (!box || distance >= Profile().acceptDistance * float(engine::Screen::Height())) {
        item->MoveBack();
        return;
    }
    if (box->Type() == item->Type()) {
        Play(_commomData->PutInSound());
        item->OnMoveComplete.Add(this, &GameController::MoveToHandler);
        // The item counts as sorted when it arrives, not at the release, so it stays in _items
        // during the flight.
        item->MoveTo(box->Position(), 0.3f);
        return;
    }
    Play(_commomData->PutInWrongSound());
    // Goes home only when the sway has ended, so that the two movements do not overlap. The plain
    // pointer holds because _ownItems keeps the object.
    item->SwayOnce([item] { item->MoveBack(); });
}

// Counts an arrived item and, when the row is empty, ends the round. The order matters: the task
// is stopped and the compliment played for the finished record before _currentIteration moves on.
void GameController::MoveToHandler(Item* item)
{
    if (!item) return;
    item->OnMoveComplete.Remove(this, &GameController::MoveToHandler);
    Play(_putInBoxSound);
    // Moves the pointer from one list to the other; the object itself stays in _ownItems and is
    // dealt again next round.
    std::erase(_items, item);
    _cacheItems.push_back(item);
    if (!_items.empty()) return;
    engine::Log::Info("[Next Iteration]");
    if (Profile().stopsTaskSound) StopTaskSound();
    if (const IterationData* record = _miniGameData->Iteration(_currentIteration)) Play(record->Compliment());
    ++_iterationsCount;
    // After the sixth of six turns the count is 6, one past the last index, so the next record is
    // looked up only when this is false.
    const bool last = _iterationsCount >= int(Profile().turns.size());
    if (!last) _currentIteration = Profile().turns[size_t(_iterationsCount)];
    else UnsubscribeFromRepetition();
    StartRoutine(HideBoxes(!last, last));
}

// Sinks the boxes one by one and then closes the blinds, towards either the next round or the end.
// After the last round the boxes go without their sound.
engine::Routine GameController::HideBoxes(bool withSound, bool last)
{
    const std::vector<Box*> boxes = _boxes;
    for (Box* box : boxes) {
        if (withSound) Play(_commomData ? _commomData->BoxDisappearSound() : nullptr);
        const engine::Vector3 at = box->Position();
        // The box is withdrawn when its fall is over; doing it at once would hide the movement.
        box->MoveTo({at.x, -300 * MiniGameData::RATIO(), 0}, [box] { box->Withdraw(); });
        co_await engine::WaitForSeconds{0.2f};
    }
    if (!_ui) co_return;
    if (!last) {
        // The next deal waits for OnHide, so it does not run while the boxes are still sinking.
        _ui->OnHide.Add(this, &GameController::BlindsHandler);
        _ui->ShowBlinds();
        co_return;
    }
    Play(_endSound);
    // Lets the end sound play out before the blinds close, because GameOver follows from their
    // OnShow event.
    co_await engine::WaitForSeconds{engine::ClipSeconds(_endSound)};
    _ui->OnShow.Add(this, &GameController::GameOver);
    _ui->ShowBlinds();
}

void GameController::GameOver()
{
    engine::Log::Info("[GameOver]");
    if (_ui) _ui->OnShow.Remove(this, &GameController::GameOver);
    // Keeps the finish event from being sent twice.
    if (_finished) return;
    _finished = true;
    // The game is taken down before the event goes out, so its listeners find it stopped.
    Destroy();
    GameEventManager::TriggerFinish();
}

// Ends play at game over: handlers go first, then the flag and the hint countdown, then the
// content. The scene objects and the loader are left for OnDestroy.
void GameController::Destroy()
{
    if (_input) {
        _input->OnDrop.Remove(this, &GameController::Drop);
        _input->OnRepeat.Remove(this, &GameController::OnRepeat);
        _input->OnMove.Remove(this, &GameController::Move);
    }
    engine::Log::Info("[OnDestroy]");
    // Timed callbacks may still be pending; those that open play or speak a task test this flag
    // and return.
    _running = false;
    if (_hintDelay.IsActive()) _hintDelay.Kill();
    if (_hint) _hint->Destroy();
    _hint.reset();
    _input.reset();
    for (Item* item : _items) item->Destroy();
    _items.clear();
    _cacheItems.clear();
    _commomData.reset();
    // Emptied before the pointer is dropped, since reset alone gives up just this controller's
    // share of the data.
    if (_miniGameData) _miniGameData->Destroy();
    _miniGameData.reset();
    _canvas = nullptr;
    if (auto* behaviour = _behaviour.Get()) behaviour->Destroy();
    _behaviour = nullptr;
}

// May run after Destroy or in the middle of a game, so it tests what may already be gone.
// Resetting an empty pointer does nothing.
void GameController::OnDestroy()
{
    // A scene unloaded mid-game (the back press) leaves nothing running that calls back here.
    UnsubscribeFromRepetition();
    if (_ui) {
        _ui->OnHide.Remove(this, &GameController::BlindsHandler);
        _ui->OnShow.Remove(this, &GameController::GameOver);
    }
    if (_hintDelay.IsActive()) _hintDelay.Kill();
    _running = false;
    _input.reset();
    _hint.reset();
    // Everything the loader fetched goes back to the delivery system.
    if (_contentLoader) {
        _contentLoader->OnComplete.Remove(this, &GameController::LoadHandler);
        _contentLoader->Dispose();
    }
}

void GameController::Update()
{
    // The third type's input follows a pointer only once a press on an item has made it current.
    if (_input && (!Profile().numbered || _input->IsMoving())) _input->Update();
    if (_hint && Profile().hintStopsOnTouch && _hint->IsShown()) {
        // Looks for a press or touch that began in this frame; a finger already resting on the
        // screen does not stop the hint.
        bool touched = engine::Input::GetMouseButtonDown(0);
        for (int i = 0; i < engine::Input::TouchCount() && !touched; ++i)
            touched = engine::Input::GetTouch(i).phase == engine::TouchPhase::Began;
        if (touched) _hint->Stop();
    }
}

// Calls back after the clip's length times k: 4 s with 0.7 gives 2.8 s. It measures time, not
// playback, so stopping the clip does not bring the callback forward. Clip and callback are taken
// by value because the routine lives on after the call returns.
engine::Routine GameController::WaitForSound(engine::AudioClipPtr clip, std::function<void()> callback, float k)
{
    co_await engine::WaitForSeconds{engine::ClipSeconds(clip) * k};
    if (callback) callback();
}

} // namespace GameContents::SortByAmountKit
